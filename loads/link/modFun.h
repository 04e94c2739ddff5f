// The link lights every design and loads window shows ("imgLinkLight(n)" lamps) and the loads
// caption that tells which design's zones a loads window shows.
//
// A window without a light of the index asked has nothing to show or hide; no call fails.
#pragma once

#include <QString>
#include <cstdint>

class QWidget;

namespace modFun {

// A light shown lies on top of the other lights of its place.
void SetLinkLight(QWidget& window, int index, bool visible);
// The light's own Visible flag, also while its window is hidden.
bool LinkLightVisible(const QWidget& window, int index);

// Runs lights 0, 2, 4, 6 one after another (direction 0, 0.03 s each) or 6, 4, 2, 0 (direction
// 1, 0.05 s each), letting pending events run, and gives every light back its state. Any other
// direction does nothing.
void AnimateLinkLights(QWidget& window, int16_t direction);

// A design caption without everything up to and including its first "-"; a caption without
// "-" whole.
QString CaptionTail(const QString& designCaption);
// The caption of the loads window `loadsFormName` ("frmZoneManage" or "frmAvgBlock") while it
// shows the zones of the design captioned `designCaption`.
QString LoadsCaption(const QString& loadsFormName, const QString& designCaption);
// The loads window's plain title: text 1031 for the zone manager, else text 1030.
QString LoadsTitle(const QString& loadsFormName);

}  // namespace modFun
