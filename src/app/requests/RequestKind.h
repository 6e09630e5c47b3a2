#pragma once

/// Whether a request goes out signed, and by which sign-in. `IfSignedIn` is signed while the sign-in under which it
/// was made stands, and goes without it once that has ended. `Always` and `ByNewSignIn` belong to a sign-in, the one
/// that stands or the one that the sign-in screen has under way: they are signed by it however long they wait,
/// and their answers count only while it stands.
enum class RequestSigning { Never, IfSignedIn, Always, ByNewSignIn };
/// A request that changes the venue's order may have done so by the time the guest stops waiting for it, and one that
/// wins a token pair may have won it: both go on, the latter also once it is out when its sign-in ends. One that ends
/// a sign-in's pair at the server goes however long it waits, though the sign-in has ended here at once.
enum class RequestEffect { Other, ChangesOrder, WinsToken, EndsSignIn };
