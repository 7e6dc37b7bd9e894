# Puts the delivered database where the program runs, unless one is there
# already: that one holds the user's cards.
if(NOT EXISTS "${DEST}")
    file(COPY_FILE "${SOURCE}" "${DEST}.new")
    file(RENAME "${DEST}.new" "${DEST}")
endif()
