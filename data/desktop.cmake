# The desktop entry and the icon, so that an installed game appears in the desktop's menus.
install(FILES ${CMAKE_SOURCE_DIR}/data/tarvolin.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/tarvolin.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
