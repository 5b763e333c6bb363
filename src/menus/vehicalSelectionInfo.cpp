/*
 * Binds one bus record to its scene names and turns its handling values into display text.
 */
#include "menus/vehicalSelectionInfo.h"

#include "platform/base/NumberText.h"

void vehicalSelectionInfo::Describe(engine::Fields<vehicalSelectionInfo>& fields) {
    fields.Add("name", &vehicalSelectionInfo::name)
        .Add("vehical", &vehicalSelectionInfo::vehical)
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

std::string vehicalSelectionInfo::InfoText() const {
    // The numbers are printed without conversion, so the fields must already hold km/h and
    // degrees. The degree sign is an escape, which keeps it independent of the encoding of the
    // source file.
    return name + "\nTop speed " + engine::NumberText(maxSpeed) + " km/h   Steering " +
           engine::NumberText(maxSteeringAngle) + "\u00B0";
}
