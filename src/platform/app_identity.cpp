/*
 * Holds one identity for the whole process; App() returns a reference, so a later SetAppIdentity
 * shows through it.
 */
#include "platform/app_identity.h"

namespace platform {

namespace {

AppIdentity& Identity() {
    static AppIdentity identity;
    return identity;
}

} // namespace

void SetAppIdentity(AppIdentity identity) {
    Identity() = std::move(identity);
}

const AppIdentity& App() {
    return Identity();
}

} // namespace platform
