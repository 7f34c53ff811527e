/*
 * Binds the JSON keys of the level list to struct members. The tables nest as the data does: a
 * level lists its batches, a batch its targets. Each table is a function-local static, built on
 * the first call and handed out by reference afterwards.
 */
#include "game/foundation/player/level_settings.h"

namespace game {

const framework::JsonFields<TargetData>& TargetData::Fields() {
    static const framework::JsonFields<TargetData> fields{
        {"angle", &TargetData::angle}, {"length", &TargetData::length}, {"type", &TargetData::type},
        {"speed", &TargetData::speed}, {"health", &TargetData::health},
    };
    return fields;
}

const framework::JsonFields<BatchData>& BatchData::Fields() {
    static const framework::JsonFields<BatchData> fields{{"targets", &BatchData::targets}};
    return fields;
}

const framework::JsonFields<LevelSettings>& LevelSettings::Fields() {
    static const framework::JsonFields<LevelSettings> fields{
        {"hasKey", &LevelSettings::hasKey},
        {"isHard", &LevelSettings::isHard},
        {"levelTarget", &LevelSettings::levelTarget},
        {"batches", &LevelSettings::batches},
    };
    return fields;
}

}  // namespace game
