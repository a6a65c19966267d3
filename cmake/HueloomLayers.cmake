# The layers, lowest first, and what each one may include.  The build adds them
# in this order, and tools/check_layers.cmake (the layer_rule test) fails when
# a file includes a header of a layer its own may not use.
#
#   document    Qt Core only: the skin, its file and the rules every layer shares
#   platform    thin adapters over the toolkit (it takes shared rules, texts and
#               the system colour table from document)
#   preview     paints the document (Qt Gui)
#   controls, packaging, check
#               one level: each uses the layers below, never each other
#   editor, cli the two front ends: never each other
#   app         the two main() functions
set(HUELOOM_ALL_LAYERS document platform preview controls packaging check editor cli app)

set(HUELOOM_LAYER_USES_document "")
set(HUELOOM_LAYER_USES_platform document)
set(HUELOOM_LAYER_USES_preview document)
set(HUELOOM_LAYER_USES_controls document platform preview)
set(HUELOOM_LAYER_USES_packaging document platform preview)
set(HUELOOM_LAYER_USES_check document platform preview)
set(HUELOOM_LAYER_USES_editor document platform preview controls packaging check)
set(HUELOOM_LAYER_USES_cli document platform preview controls packaging check)
set(HUELOOM_LAYER_USES_app document platform preview controls packaging check editor cli)
