# What `cmake --install` puts on a desktop, and the Debian package CPack makes of it
# (`cpack -G DEB` in the build folder): the program, its assets under share/hexfront (found from
# the program as ../share/hexfront/assets), the menu entry, the software-centre entry, the icon
# in the hicolor theme as SVG and as PNG sizes, the man page, and the sounds the build rendered
# (under share/hexfront/sounds, beside the assets, where the program looks for them first).
if(NOT TARGET hexfront)
    return()
endif()

include(GNUInstallDirs)

# The day this version was released: the metainfo file and the man page carry it.
set(HEXFRONT_RELEASE_DATE 2026-12-24)
set(HEXFRONT_PACKAGE_MAINTAINER "The Hexfront developers <hexfront@example.org>"
    CACHE STRING "Maintainer named in the Debian package and its changelog")
# Debian keeps games in /usr/games, on every player's PATH; elsewhere bin may suit better. The
# assets are found the same way from either (../share/hexfront/assets).
set(HEXFRONT_INSTALL_BINDIR games CACHE STRING "Folder, under the prefix, of the program")
# Every size the desktop's icon theme lists for applications, up to the largest menus.
set(HEXFRONT_ICON_SIZES 16 24 32 48 64 128 256)

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(staged ${PROJECT_BINARY_DIR}/packaging)
# The emblem is the icon: the window shows it too.
set(icon_source ${PROJECT_SOURCE_DIR}/assets/images/hexfront_emblem.svg)

configure_file(${packaging}/hexfront.metainfo.xml.in ${staged}/hexfront.metainfo.xml @ONLY)
configure_file(${packaging}/hexfront.6.in ${staged}/hexfront.6 @ONLY)
configure_file(${packaging}/changelog.in ${staged}/changelog @ONLY)

find_program(GZIP_PROGRAM gzip REQUIRED)
find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
    message(WARNING "rsvg-convert (Debian package librsvg2-bin) was not found: the icon is "
                    "installed as SVG only, without its PNG sizes")
endif()

# Debian wants manuals and changelogs compressed, without a time stamp inside.
set(compressed)
foreach(document hexfront.6 changelog)
    add_custom_command(OUTPUT ${staged}/${document}.gz
                       COMMAND ${GZIP_PROGRAM} -9nkf ${staged}/${document}
                       DEPENDS ${staged}/${document}
                       COMMENT "Compressing ${document}")
    list(APPEND compressed ${staged}/${document}.gz)
endforeach()

set(icon_pngs)
if(RSVG_CONVERT)
    foreach(size ${HEXFRONT_ICON_SIZES})
        set(png ${staged}/icons/${size}x${size}/hexfront.png)
        add_custom_command(OUTPUT ${png}
                           COMMAND ${CMAKE_COMMAND} -E make_directory ${staged}/icons/${size}x${size}
                           COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${icon_source}
                           DEPENDS ${icon_source}
                           COMMENT "Drawing the ${size}x${size} icon")
        list(APPEND icon_pngs ${png})
        install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
endif()
add_custom_target(hexfront_desktop_files ALL DEPENDS ${compressed} ${icon_pngs})

install(TARGETS hexfront RUNTIME DESTINATION ${HEXFRONT_INSTALL_BINDIR})
# The fonts come from their Debian packages; their folder holds only a note on that.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/hexfront/assets
        PATTERN fonts EXCLUDE)
install(DIRECTORY ${CMAKE_BINARY_DIR}/sounds/ DESTINATION ${CMAKE_INSTALL_DATADIR}/hexfront/sounds
        FILES_MATCHING PATTERN "*.wav")
install(FILES ${packaging}/hexfront.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${staged}/hexfront.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${icon_source} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME hexfront.svg)
install(FILES ${staged}/hexfront.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${staged}/changelog.gz ${packaging}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/hexfront)

set(CPACK_PACKAGE_NAME hexfront)
set(CPACK_PACKAGE_VENDOR "The Hexfront developers")
set(CPACK_PACKAGE_CONTACT "${HEXFRONT_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn-based tactical war game on a hexagonal board")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Lines as the package shows them: Debian wants them under 80 characters.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Up to eight players, human or computer, each with a faction (Germany, USA or\n"
       "Soviet), a colour, a start position and a team, fight with infantry, vehicles,\n"
       "aircraft and ships. They capture bases that pay credits, recruit, carry troops\n"
       "in transports, resupply, repair and gain veterancy, under fog of war.\n"
       "\n"
       "Around the battles stand scenario setup, a campaign with tutorials, a map\n"
       "editor, and every text in nine languages.")
# The libraries linked in are found by dpkg-shlibdeps; what is opened at run time is named here:
# the OpenGL drivers SDL and libepoxy load, the font every text is drawn with and the Japanese one.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libgl1, libegl1, libgl1-mesa-dri, fonts-wqy-microhei, fonts-noto-cjk")
include(CPack)
