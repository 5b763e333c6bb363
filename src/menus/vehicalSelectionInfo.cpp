/*
 * Lists the record's members under the names by which scene data refers to them, so the strings
 * are part of the data format: renaming a member must leave its string alone, or existing scenes
 * no longer match.
 */
#include "menus/vehicalSelectionInfo.h"

void vehicalSelectionInfo::Describe(engine::Fields<vehicalSelectionInfo>& fields) {
    fields.Add("vehical", &vehicalSelectionInfo::vehical)
        .Add("locked", &vehicalSelectionInfo::locked)
        .Add("selectBtn", &vehicalSelectionInfo::selectBtn)
        .Add("selectedBtn", &vehicalSelectionInfo::selectedBtn)
        .Add("buyBtn", &vehicalSelectionInfo::buyBtn)
        .Add("buyText", &vehicalSelectionInfo::buyText)
        .Add("unlockCash", &vehicalSelectionInfo::unlockCash)
        .Add("maxSteeringAngle", &vehicalSelectionInfo::maxSteeringAngle)
        .Add("clutchInertia", &vehicalSelectionInfo::clutchInertia)
        .Add("maxSpeed", &vehicalSelectionInfo::maxSpeed);
}
