// The precompiled header of the test programs (Qt, GoogleTest) is
// built with this file; it has no code of its own.
