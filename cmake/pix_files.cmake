# The files of pix/, named once: the paint tool writes them (tools/), the
# install carries them (packaging/), and the game opens them by the names of
# the header made from this list (pix_files.h, generated into the build).
set(TANDORA_TABLE_PICTURE back2.bmp)
set(TANDORA_BALL_PICTURE bal1.bmp)
set(TANDORA_BALL_MASK bal1m.bmp)
set(TANDORA_CHIP_PREFIX chip)  # chip1.bmp .. chip9.bmp
set(TANDORA_CHIP_MASK chipm.bmp)
set(TANDORA_CLICK_SOUND sound7.wav)
set(TANDORA_DROP_SOUND drop.wav)
set(TANDORA_ICON_PREFIX tandora)  # tandora32.png ...
set(TANDORA_ICON_SIZES 32 48 64 128 256)

set(TANDORA_PIX_NAMES ${TANDORA_TABLE_PICTURE} ${TANDORA_BALL_PICTURE} ${TANDORA_BALL_MASK} ${TANDORA_CHIP_MASK}
    ${TANDORA_CLICK_SOUND} ${TANDORA_DROP_SOUND})
foreach(k RANGE 1 9)
  list(APPEND TANDORA_PIX_NAMES ${TANDORA_CHIP_PREFIX}${k}.bmp)
endforeach()
foreach(size IN LISTS TANDORA_ICON_SIZES)
  list(APPEND TANDORA_PIX_NAMES ${TANDORA_ICON_PREFIX}${size}.png)
endforeach()

list(JOIN TANDORA_ICON_SIZES ", " TANDORA_ICON_SIZES_CXX)
configure_file(${CMAKE_CURRENT_LIST_DIR}/pix_files.h.in ${PROJECT_BINARY_DIR}/generated/pix_files.h @ONLY)
