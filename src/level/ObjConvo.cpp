/*
 * Keeps two portraits in opposite states, skipping one that is not set, and publishes the holder
 * created last.
 */
#include "level/ObjConvo.h"

engine::Handle<ObjConvo> ObjConvo::instance;

void ObjConvo::Describe(engine::Fields<ObjConvo>& f) {
    f.Add("user", &ObjConvo::user).Add("boss", &ObjConvo::boss);
}

void ObjConvo::Awake() {
    instance = this;
}

void ObjConvo::ShowPics(bool trueF) {
    if (user)
        user->SetActive(trueF);
    if (boss)
        boss->SetActive(!trueF);
}
