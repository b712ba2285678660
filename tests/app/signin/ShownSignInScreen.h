#pragma once

#include "BrowserWebAuth.h"
#include "FakeClock.h"
#include "FakeSignInBackend.h"
#include "SignInController.h"
#include "SignInView.h"

namespace kavori::test {

// The sign-in screen on its own, with a fake account service and clock, shown at the size of a
// small window.
struct ShownSignInScreen {
    FakeSignInBackend session;
    FakeClock clock;
    BrowserWebAuth webAuth { [](const QUrl&) { return true; } };
    SignInController c { session, webAuth, clock };
    SignInView view { c };

    ShownSignInScreen()
    {
        view.resize(560, 760);
        view.show();
    }
};

} // namespace kavori::test
