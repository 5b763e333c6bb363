/*
 * Makes the newest instance reachable through its engine and swaps two portraits, either of which
 * may be missing.
 */
#include "level/ObjConvo.h"

void ObjConvo::Describe(engine::Fields<ObjConvo>& f) {
    f.Add("user", &ObjConvo::user).Add("boss", &ObjConvo::boss);
}

void ObjConvo::Awake() {
    instance(engine()) = this;
}

void ObjConvo::ShowPics(bool trueF) {
    if (user)
        user->SetActive(trueF);
    if (boss)
        boss->SetActive(!trueF);
}
