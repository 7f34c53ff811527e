// The game's screen colours, so every menu, popup and hint shares one palette.
#pragma once

#include "platform/render/color32.h"

namespace game::ui_palette {

inline constexpr platform::Color32 kScreen{38, 32, 82};       // menu backgrounds
inline constexpr platform::Color32 kScreenGlow{58, 52, 120};  // soft light behind titles
inline constexpr platform::Color32 kCard{44, 48, 86};         // popup bodies
inline constexpr platform::Color32 kCardEdge{86, 94, 160};    // the rim around a card
inline constexpr platform::Color32 kBackdrop{8, 8, 20, 170};  // dims what a popup covers
inline constexpr platform::Color32 kPlay{72, 206, 110};       // the main call to action
inline constexpr platform::Color32 kPlayShade{40, 140, 74};   // its drop shadow
inline constexpr platform::Color32 kAction{70, 146, 255};     // secondary buttons
inline constexpr platform::Color32 kActionShade{40, 92, 180};
inline constexpr platform::Color32 kWarm{255, 138, 48};  // rewarded offers
inline constexpr platform::Color32 kWarmShade{186, 104, 20};
inline constexpr platform::Color32 kDanger{238, 84, 96};  // closing and leaving
inline constexpr platform::Color32 kDangerShade{160, 44, 60};
inline constexpr platform::Color32 kGold{255, 212, 70};
inline constexpr platform::Color32 kText{246, 246, 252};
inline constexpr platform::Color32 kTextDim{176, 182, 214};
inline constexpr platform::Color32 kBar{32, 34, 62};  // empty part of bars and chips

}  // namespace game::ui_palette
