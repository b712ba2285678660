#pragma once

#include "FakeSignInBackend.h"
#include "app/signin/BrowserWebAuth.h"
#include "app/signin/SignInController.h"
#include "app/signin/SignInView.h"
#include "tests/support/FakeClock.h"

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
