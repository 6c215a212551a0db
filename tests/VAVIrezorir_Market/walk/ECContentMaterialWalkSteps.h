#pragma once
// The content material library in the screens walk, from the e-commerce workbench (store 7001):
// "内容素材" opens the home page; once its groups and first cards are in, saved as
// "content-material-home"; the group category panel ("content-material-category"), closed by
// "取消"; the screening panel ("content-material-screening") with its publish-time calendar
// ("content-material-calendar"), both closed by "取消"; the sort list ("content-material-sort"),
// closed by a tap below it; the keyword
// search page with the results of a keyword ("content-material-search"); a card's media preview
// ("content-material-preview") and its share pop-up ("content-material-share"); then back to
// the workbench.

class QNWalk;

namespace ECContentMaterialWalkSteps {
// Starts and ends on the e-commerce workbench.
void addContentMaterial(QNWalk &walk);
} // namespace ECContentMaterialWalkSteps
