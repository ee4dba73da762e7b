/*
 * Shows a song's name, with dashes standing in for a null song too.
 */
#include "framework/ui/song_info_ui.h"

void SongInfoUI::show(const Kivomar::Framework::SongPtr& song) {
    if (!songNameText) return;
    songNameText->text = song && !song->Name().empty() ? song->Name() : "---";
}
