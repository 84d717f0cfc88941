#pragma once
// Makes the sound module's component types loadable from scene and template files: "CSnd",
// and "AudioSource", which the channel templates are made of. Safe to call more than once.
void RegisterSoundComponents();
