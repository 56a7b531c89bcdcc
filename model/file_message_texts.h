// The texts of the messages about files (model/file_messages.h, model/safe_file.h): why a file
// could not be opened, read or written, and the quotes around a name. UTF-8; a reason begins in
// lower case as it stands after a colon.
#pragma once

#include "model/message_words.h"

namespace FileMessageTexts {

// Why an operation on a file failed, by the system's error.
inline constexpr MessageText NoSuchFile{
    "FileMessageTexts", QT_TRANSLATE_NOOP("FileMessageTexts", "нет такого файла или папки")};
// Stands for both EACCES and EPERM, which FailureReason does not tell apart.
inline constexpr MessageText NoAccess{"FileMessageTexts",
                                      QT_TRANSLATE_NOOP("FileMessageTexts", "нет прав доступа")};
// Kept apart from NoAccess because changing the file's permissions does not help here.
inline constexpr MessageText ReadOnlyFileSystem{
    "FileMessageTexts",
    QT_TRANSLATE_NOOP("FileMessageTexts", "файловая система доступна только для чтения")};
inline constexpr MessageText NoSpace{"FileMessageTexts",
                                     QT_TRANSLATE_NOOP("FileMessageTexts", "на диске нет места")};
// The user's share can run out while the disk itself still has room, so this is not NoSpace. It is
// used only where the system defines EDQUOT.
inline constexpr MessageText QuotaExceeded{
    "FileMessageTexts", QT_TRANSLATE_NOOP("FileMessageTexts", "превышена дисковая квота")};
// Serves two callers: FailureReason for EISDIR, and NotARegularFileReason when the mode is that of
// a folder.
inline constexpr MessageText IsAFolder{
    "FileMessageTexts", QT_TRANSLATE_NOOP("FileMessageTexts", "это папка, а не файл")};
// The opposite case of IsAFolder: in "a.txt/b" the part "a.txt" would have to be a folder.
inline constexpr MessageText NotAFolder{
    "FileMessageTexts", QT_TRANSLATE_NOOP("FileMessageTexts", "часть пути не является папкой")};
// The system reports the same error for one long name and for a long path as a whole.
inline constexpr MessageText NameTooLong{
    "FileMessageTexts", QT_TRANSLATE_NOOP("FileMessageTexts", "слишком длинное имя")};
// ELOOP is given after too many links were followed, which does not prove a cycle, so the text
// names both causes.
inline constexpr MessageText LinkLoop{
    "FileMessageTexts",
    QT_TRANSLATE_NOOP("FileMessageTexts",
                      "символические ссылки на пути зациклены или их слишком много")};
// Covers the limit of this process (EMFILE) and that of the whole system (ENFILE).
inline constexpr MessageText TooManyOpen{
    "FileMessageTexts", QT_TRANSLATE_NOOP("FileMessageTexts", "открыто слишком много файлов")};
inline constexpr MessageText InputOutput{
    "FileMessageTexts", QT_TRANSLATE_NOOP("FileMessageTexts", "ошибка ввода-вывода")};
inline constexpr MessageText NoDevice{
    "FileMessageTexts", QT_TRANSLATE_NOOP("FileMessageTexts", "нет такого устройства")};
// For ETXTBSY, as when a running executable is opened for writing.
inline constexpr MessageText ProgramRunning{
    "FileMessageTexts",
    QT_TRANSLATE_NOOP("FileMessageTexts", "файл занят: это программа, которая сейчас выполняется")};
// Covers EFBIG and EOVERFLOW, a size past a limit and a size that does not fit its type.
inline constexpr MessageText TooLarge{"FileMessageTexts",
                                      QT_TRANSLATE_NOOP("FileMessageTexts", "файл слишком велик")};
inline constexpr MessageText Busy{
    "FileMessageTexts", QT_TRANSLATE_NOOP("FileMessageTexts", "файл или папка заняты системой")};
// For EXDEV: a rename or a hard link cannot cross from one file system to another.
inline constexpr MessageText OtherFileSystem{
    "FileMessageTexts",
    QT_TRANSLATE_NOOP("FileMessageTexts", "файл лежит на другой файловой системе")};
inline constexpr MessageText TooManyLinks{
    "FileMessageTexts", QT_TRANSLATE_NOOP("FileMessageTexts", "у файла слишком много ссылок")};
inline constexpr MessageText Exists{
    "FileMessageTexts", QT_TRANSLATE_NOOP("FileMessageTexts", "файл с таким именем уже есть")};
// For ENOTEMPTY, as when a rename would have to replace a folder that still has entries.
inline constexpr MessageText FolderNotEmpty{
    "FileMessageTexts",
    QT_TRANSLATE_NOOP("FileMessageTexts", "на этом месте стоит непустая папка")};
// For EAGAIN, where the same call may succeed later.
inline constexpr MessageText Unavailable{
    "FileMessageTexts", QT_TRANSLATE_NOOP("FileMessageTexts", "файл временно недоступен")};
inline constexpr MessageText Interrupted{
    "FileMessageTexts", QT_TRANSLATE_NOOP("FileMessageTexts", "операция прервана")};
inline constexpr MessageText NoMemory{"FileMessageTexts",
                                      QT_TRANSLATE_NOOP("FileMessageTexts", "не хватает памяти")};
// EINVAL does not say which argument was refused, so the text leaves open whether it was the name
// or the operation.
inline constexpr MessageText NotAllowedHere{
    "FileMessageTexts",
    QT_TRANSLATE_NOOP("FileMessageTexts",
                      "файловая система не допускает такого имени или такой операции")};
// Shared by EOPNOTSUPP, ENOTSUP and ENOSYS.
inline constexpr MessageText NotSupported{
    "FileMessageTexts",
    QT_TRANSLATE_NOOP("FileMessageTexts", "файловая система не поддерживает эту операцию")};
// For ESTALE: the handle refers to a file that the server no longer knows, for example because it
// was deleted there.
inline constexpr MessageText Stale{
    "FileMessageTexts",
    QT_TRANSLATE_NOOP("FileMessageTexts", "файл на сетевом диске больше недоступен")};
inline constexpr MessageText TimedOut{
    "FileMessageTexts", QT_TRANSLATE_NOOP("FileMessageTexts", "сетевой диск не отвечает")};
// One text for six network errors, from a lost connection to an unreachable host, since the user
// sees the same result.
inline constexpr MessageText NoConnection{
    "FileMessageTexts", QT_TRANSLATE_NOOP("FileMessageTexts", "нет связи с сетевым диском")};
// For EUCLEAN, which not every system defines; elsewhere the text stays unused by FailureReason.
inline constexpr MessageText Damaged{
    "FileMessageTexts",
    QT_TRANSLATE_NOOP("FileMessageTexts", "файловая система повреждена, её нужно проверить")};
// %1: the error's number.
inline constexpr MessageText SystemError{
    "FileMessageTexts", QT_TRANSLATE_NOOP("FileMessageTexts", "системная ошибка %1")};

// What stands at a name that is not a regular file.
inline constexpr MessageText Fifo{
    "FileMessageTexts",
    QT_TRANSLATE_NOOP("FileMessageTexts", "это канал (FIFO), а не обычный файл")};
inline constexpr MessageText Socket{
    "FileMessageTexts", QT_TRANSLATE_NOOP("FileMessageTexts", "это сокет, а не обычный файл")};
// Character and block devices share this text.
inline constexpr MessageText Device{
    "FileMessageTexts", QT_TRANSLATE_NOOP("FileMessageTexts", "это устройство, а не обычный файл")};
// The fallback for a kind that has no text of its own.
inline constexpr MessageText NotRegular{
    "FileMessageTexts", QT_TRANSLATE_NOOP("FileMessageTexts", "это не обычный файл")};

// A quoted text or file name: %1.
inline constexpr MessageText Quoted{"FileMessageTexts",
                                    QT_TRANSLATE_NOOP("FileMessageTexts", "«%1»")};

// Reading and writing: %1 the quoted file name, %2 the reason.
inline constexpr MessageText NoData{"FileMessageTexts",
                                    QT_TRANSLATE_NOOP("FileMessageTexts", "файл не отдаёт данные")};
// These are whole sentences, with a capital and a full stop, so the reason put in at %2 must have
// neither. %1 arrives with its quotes from Quoted; adding quotes here would double them.
inline constexpr MessageText OpenFailed{
    "FileMessageTexts", QT_TRANSLATE_NOOP("FileMessageTexts", "Не удалось открыть файл %1: %2.")};
inline constexpr MessageText ReadFailed{
    "FileMessageTexts", QT_TRANSLATE_NOOP("FileMessageTexts", "Не удалось прочитать файл %1: %2.")};
inline constexpr MessageText WriteFailed{
    "FileMessageTexts", QT_TRANSLATE_NOOP("FileMessageTexts", "Не удалось записать файл %1: %2.")};
// Unlike WriteFailed, this warns that the file's content may now be incomplete, so it fits a
// failure after writing into the file itself has begun.
inline constexpr MessageText WriteFailedPartly{
    "FileMessageTexts",
    QT_TRANSLATE_NOOP(
        "FileMessageTexts",
        "Не удалось записать файл %1: %2. Файл мог остаться записанным не полностью.")};
// This promises that the old content is intact, so it may be used only where the failed write did
// not touch the existing file.
inline constexpr MessageText WriteFailedKept{
    "FileMessageTexts",
    QT_TRANSLATE_NOOP("FileMessageTexts",
                      "Не удалось записать файл %1: %2. Прежний файл не изменён.")};
// %1: the reason; %2: the quoted name of the folder.
inline constexpr MessageText FolderRefuses{
    "FileMessageTexts", QT_TRANSLATE_NOOP("FileMessageTexts", "%1: в папку %2 нельзя записывать")};

}  // namespace FileMessageTexts
