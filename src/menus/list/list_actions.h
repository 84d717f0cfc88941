#pragma once
// What the list buttons do in the list scene: a chapter (or the list button) opens the level
// list of its chapter in "ListPanel"; a level starts that level of the current chapter.
namespace qe {
class GameObject;
}

namespace list_actions {
// Opens the level list of a chapter: it becomes the current chapter.
void OpenLevelList(int a_nChapter);
// The list button: the level list of the player's open chapter.
void OnListBtn();
// A chapter button: the chapter is the second word of its "LvTxt"; not a number above 0, nothing.
void OnChapterListBtn(const qe::GameObject* a_oButton);
// A level button: the level is its whole "LvTxt"; not a number above 0, nothing. Else the
// level of the current chapter is played.
void OnLevelListBtn(const qe::GameObject* a_oButton);
}  // namespace list_actions
