#pragma once

class Node;

/// Fills the fellows' panel with its two pages, and adds to the canvas every window that they open.
void BuildCompanionScreens(Node& panel, Node& canvas);
