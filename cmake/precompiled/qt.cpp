// The precompiled header of Qt's headers is built with this file; it has no
// code of its own.
