# Gives `out` the files with these endings below the given folders, so that a new file needs no entry anywhere.
function(venue_find_files out)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;ENDINGS")
    set(patterns)
    foreach(folder IN LISTS arg_FOLDERS)
        foreach(ending IN LISTS arg_ENDINGS)
            list(APPEND patterns ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.${ending})
        endforeach()
    endforeach()
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# Two sets of precompiled Qt headers serve all targets: "core", and "quick" for those that link Qt Quick.
set(core_headers <QDateTime> <QDir> <QHash> <QJsonArray> <QJsonDocument> <QJsonObject> <QObject> <QRegularExpression>
    <QTimer> <QUrl> <QVariant> <functional> <memory> <optional>)
file(CONFIGURE OUTPUT empty.cpp CONTENT "")
foreach(set IN ITEMS core quick)
    add_library(venue-pch-${set} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    set_target_properties(venue-pch-${set} PROPERTIES AUTOMOC OFF)
    target_link_libraries(venue-pch-${set} PRIVATE Qt6::Core)
    target_precompile_headers(venue-pch-${set} PRIVATE ${core_headers})
endforeach()
target_link_libraries(venue-pch-quick PRIVATE Qt6::Quick)
target_precompile_headers(venue-pch-quick PRIVATE <QAbstractListModel> <QNetworkAccessManager> <QQmlEngine> <QQuickItem>
    <QQuickView>)

# A static library of all C++ files below FOLDERS; PRECOMPILE names its set of precompiled headers.
function(venue_add_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PRECOMPILE" "FOLDERS")
    venue_find_files(sources FOLDERS ${arg_FOLDERS} ENDINGS h cpp)
    add_library(${target} STATIC ${sources})
    # Otherwise CMake 3.25 runs moc on a new header only once an older source has changed too.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    target_precompile_headers(${target} REUSE_FROM venue-pch-${arg_PRECOMPILE})
endfunction()

# A library that is also a QML module, of all C++ and QML files below FOLDERS.
function(venue_add_qml_module target uri)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "FOLDERS;DEPENDENCIES")
    venue_add_library(${target} FOLDERS ${arg_FOLDERS} PRECOMPILE quick)

    # A module is flat, whatever subfolder a file lies in.
    venue_find_files(qml_files FOLDERS ${arg_FOLDERS} ENDINGS qml)
    # In Qt 6.4 a QML file sees the C++ types of its own module only when it imports that module by name.
    foreach(file IN LISTS qml_files)
        cmake_path(GET file FILENAME name)
        file(STRINGS ${file} singleton REGEX "^pragma Singleton")
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()

    # The generated type registration includes headers by their bare names.
    venue_find_files(headers FOLDERS ${arg_FOLDERS} ENDINGS h)
    list(TRANSFORM headers REPLACE "/[^/]*$" "" OUTPUT_VARIABLE header_folders)
    list(REMOVE_DUPLICATES header_folders)
    target_include_directories(${target} PRIVATE ${header_folders})

    set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    string(REPLACE . / folder ${uri})
    qt_add_qml_module(${target}
        URI ${uri}
        VERSION 1.0
        RESOURCE_PREFIX /qml
        OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/${folder}
        IMPORT_PATH ${PROJECT_BINARY_DIR}/qml
        DEPENDENCIES QtQuick ${arg_DEPENDENCIES}
        QML_FILES ${qml_files})
endfunction()
