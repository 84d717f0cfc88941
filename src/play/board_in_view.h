#pragma once
// Whether the player sees the board now: it has flown in, and no panel of the play scene (a
// tutorial page, the pause panel, a notice, a reward, a result) stands in front of it. The
// moments that point at the board or the items wait for this.
bool IsBoardInView();
