#pragma once

namespace quintavo {

// The outcomes the files saver hands to its callback; they never travel on the bus.
class FilesSaverEventType final {
  public:
    FilesSaverEventType();  // refuses: constants only

    // Every file of one module was written.
    static constexpr const char* EXPORTER_DATA_COMPLETE =
        "FilesSaverEventType__save_from_rasterizer_complete";
    // The stored asset list was written.
    static constexpr const char* ASSETS_XML_COMPLETE = "FilesSaverEventType__assetsXml_complete";
    // Writing a file failed.
    static constexpr const char* ERROR_WHILE_EXPORTING = "FilesSaverEventType__error_while_exporting";
};

}  // namespace quintavo
