#pragma once
// The icon button's layout on one screen (scene data): where its panel sits, how large it is, and
// whether the hide control shows. The position in the controller's array decides the screen;
// `_screenName` only names it for whoever edits the scene.
#include "platform/base/Math.h"
#include "platform/engine/Fields.h"
#include "sdk/crosspromo/ScreeName.h"
#include "sdk/crosspromo/StatusOfCrossButtonShow.h"

struct CrossPromoModel {
    static void Describe(engine::Fields<CrossPromoModel>& fields) {
        fields.Add("_screenName", &CrossPromoModel::_screenName)
            .Add("hideButtonShowstatus", &CrossPromoModel::hideButtonShowstatus)
            .Add("iconPosition", &CrossPromoModel::iconPosition)
            .Add("iconSize", &CrossPromoModel::iconSize);
    }

    ScreeName _screenName = ScreeName::MainMenu;
    StatusOfCrossButtonShow hideButtonShowstatus = StatusOfCrossButtonShow::NO;
    engine::Vector3 iconPosition;
    engine::Vector2 iconSize;
};
