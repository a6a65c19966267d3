#pragma once

// Without a desktop session Qt warns at every start that it has no runtime
// folder.  The command line and the tests have no use for one, so that one
// warning is dropped; every other message goes where it went before.
void InstallQuietRuntimeWarning();
