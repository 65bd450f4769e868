/*
 * Pairs a 2D viewer with a window that creates it and hands it to the base class.
 */
#include "frame/ZORFrm2DWindow.h"

#include "visu/ZOR2DViewer.h"

ZOR2DViewer::ZOR2DViewer() : ZORViewer("ZOR2DViewer") { DeclareClassKind("ZOR2DViewer"); }
ZOR2DViewer::~ZOR2DViewer() = default;

ZORFrm2DWindow::ZORFrm2DWindow(ZORFrmEditor* editor)
    : ZORFrmWindow("ZORFrm2DWindow", editor, new ZOR2DViewer()) {}
ZORFrm2DWindow::~ZORFrm2DWindow() = default;
