/*
 * Keeps both facts as integers in the preferences store, so an absent session count reads as 0,
 * and the new-user key holds 1 once the user is no longer new.
 */
#include "framework/startup/kesto_framework_data.h"

#include "platform/storage/preferences.h"

namespace framework {

int KestoFrameworkData::SessionCount() {
    return platform::Preferences::GetInt(kSessionCountKey, 0);
}

void KestoFrameworkData::SetSessionCount(int value) {
    platform::Preferences::SetInt(kSessionCountKey, value);
}

bool KestoFrameworkData::IsNewUser() {
    return platform::Preferences::GetInt(kIsNewUserKey, 0) == 0;
}

void KestoFrameworkData::Save() {
    SetIsNewUser(false);
}

void KestoFrameworkData::SetIsNewUser(bool /*value*/) {
    platform::Preferences::SetInt(kIsNewUserKey, 1);
}

}  // namespace framework
