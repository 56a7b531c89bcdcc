<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CsvTexts</name>
    <message>
        <source>файл пуст</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>в строке %1 %2 не число</source>
        <translation>on line %1, %2 is not a number</translation>
    </message>
    <message>
        <source>матрица не квадратная: в ней %1 строк, а в строке %2 %3 чисел</source>
        <translation>the matrix is not square: it has %1 rows, but line %2 has %3 numbers</translation>
    </message>
    <message>
        <source>в строке %1 начинается третий блок, а в файле бывают только веса и стоимости</source>
        <translation>a third block begins on line %1, but a file holds only weights and costs</translation>
    </message>
    <message>
        <source>в нём больше %1 строк</source>
        <translation>it has more than %1 lines</translation>
    </message>
    <message>
        <source>в нём нет ни одной строки матрицы весов</source>
        <translation>it has not a single row of a weight matrix</translation>
    </message>
    <message>
        <source>в матрице стоимостей %1 строк, а в матрице весов %2</source>
        <translation>the cost matrix has %1 rows, but the weight matrix has %2</translation>
    </message>
</context>
<context>
    <name>DesktopTexts</name>
    <message>
        <source>Текстовые GRaph файлы|*.tgr|Все файлы|*.*</source>
        <translation>Text graph files|*.tgr|All files|*.*</translation>
    </message>
    <message>
        <source>Принтер не установлен.
Установите принтер по умолчанию и повторите печать.</source>
        <translation>No printer is installed.
Set up a default printer and print again.</translation>
    </message>
    <message>
        <source>Не удалось начать печать на принтере «%1».</source>
        <translation>Could not start printing on the printer “%1”.</translation>
    </message>
    <message>
        <source>Принтер «%1» остановлен: задание ждёт в очереди и будет напечатано, когда принтер снова включат.</source>
        <translation>The printer “%1” is stopped: the job is waiting in its queue and will be printed once the printer is started again.</translation>
    </message>
    <message>
        <source>Файла «</source>
        <translation>The file “</translation>
    </message>
    <message>
        <source>» больше нет. Он убран из списка последних файлов.</source>
        <translation>” no longer exists. It has been removed from the recent files.</translation>
    </message>
    <message>
        <source>Не удалось напечатать в файл «%1».</source>
        <translation>Could not print to the file “%1”.</translation>
    </message>
    <message>
        <source>Не удалось записать временный файл %1: %2.</source>
        <translation>Could not write the temporary file %1: %2.</translation>
    </message>
    <message>
        <source>Задание на принтере «%1» задержано: оно ждёт в очереди и будет напечатано, когда его отпустят.</source>
        <translation>The job on the printer “%1” is held: it is waiting in the queue and will be printed once it is released.</translation>
    </message>
    <message>
        <source>Задание на принтере «%1» остановлено планировщиком печати и не печатается: его можно запустить снова или отменить в очереди принтера.</source>
        <translation>The job on the printer “%1” was stopped by the print scheduler and is not printing: you can restart or cancel it in the printer’s queue.</translation>
    </message>
    <message>
        <source>Рисунок нельзя записать в файл «%1»: тип рисунка задаёт окончание имени, а записать можно только рисунок PNG (*.png), SVG (*.svg) или PDF (*.pdf).</source>
        <translation>The picture cannot be saved as “%1”: the file name’s extension sets the picture type, and only PNG (*.png), SVG (*.svg) or PDF (*.pdf) pictures can be saved.</translation>
    </message>
    <message>
        <source>«%1» — ссылка на файл «%2», и рисунок будет записан в него.
Заменить файл «%2»?</source>
        <translation>“%1” is a link to the file “%2”, and the picture will be written into it.
Replace the file “%2”?</translation>
    </message>
    <message>
        <source>«%1» — ссылка на файл «%2», которого ещё нет, и рисунок будет записан в него.
Создать файл «%2»?</source>
        <translation>“%1” is a link to the file “%2”, which does not exist yet, and the picture will be written into it.
Create the file “%2”?</translation>
    </message>
</context>
<context>
    <name>DotTexts</name>
    <message>
        <source>в нём после графа есть ещё текст, а граф в файле должен быть один</source>
        <translation>it has more text after the graph, but a file must hold one graph</translation>
    </message>
    <message>
        <source>в нём нет графа DOT</source>
        <translation>it has no DOT graph</translation>
    </message>
    <message>
        <source>это не граф DOT: %1</source>
        <translation>it is not a DOT graph: %1</translation>
    </message>
    <message>
        <source>у вершины %1 положение %2 не пара чисел</source>
        <translation>the position %2 of vertex %1 is not a pair of numbers</translation>
    </message>
    <message>
        <source>вес ребра %1 %2 не число</source>
        <translation>the weight %2 of edge %1 is not a number</translation>
    </message>
    <message>
        <source>стоимость ребра %1 %2 не число</source>
        <translation>the cost %2 of edge %1 is not a number</translation>
    </message>
</context>
<context>
    <name>FileMessageTexts</name>
    <message>
        <source>нет такого файла или папки</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>нет прав доступа</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>файловая система доступна только для чтения</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>на диске нет места</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>превышена дисковая квота</source>
        <translation>the disk quota is exceeded</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>часть пути не является папкой</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>слишком длинное имя</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>символические ссылки на пути зациклены или их слишком много</source>
        <translation>the symbolic links on the path loop or are too many</translation>
    </message>
    <message>
        <source>открыто слишком много файлов</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>нет такого устройства</source>
        <translation>no such device</translation>
    </message>
    <message>
        <source>файл занят: это программа, которая сейчас выполняется</source>
        <translation>the file is busy: it is a program running now</translation>
    </message>
    <message>
        <source>файл слишком велик</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>файл или папка заняты системой</source>
        <translation>the file or folder is busy in the system</translation>
    </message>
    <message>
        <source>файл лежит на другой файловой системе</source>
        <translation>the file is on another file system</translation>
    </message>
    <message>
        <source>у файла слишком много ссылок</source>
        <translation>the file has too many links</translation>
    </message>
    <message>
        <source>файл с таким именем уже есть</source>
        <translation>a file of that name already exists</translation>
    </message>
    <message>
        <source>на этом месте стоит непустая папка</source>
        <translation>a folder that is not empty stands in its place</translation>
    </message>
    <message>
        <source>файл временно недоступен</source>
        <translation>the file is unavailable for the moment</translation>
    </message>
    <message>
        <source>операция прервана</source>
        <translation>the operation was interrupted</translation>
    </message>
    <message>
        <source>не хватает памяти</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>файловая система не допускает такого имени или такой операции</source>
        <translation>the file system does not allow such a name or such an operation</translation>
    </message>
    <message>
        <source>файловая система не поддерживает эту операцию</source>
        <translation>the file system does not support this operation</translation>
    </message>
    <message>
        <source>файл на сетевом диске больше недоступен</source>
        <translation>the file on the network drive is no longer available</translation>
    </message>
    <message>
        <source>сетевой диск не отвечает</source>
        <translation>the network drive does not answer</translation>
    </message>
    <message>
        <source>нет связи с сетевым диском</source>
        <translation>no connection to the network drive</translation>
    </message>
    <message>
        <source>файловая система повреждена, её нужно проверить</source>
        <translation>the file system is damaged and needs checking</translation>
    </message>
    <message>
        <source>системная ошибка %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>это канал (FIFO), а не обычный файл</source>
        <translation>it is a pipe (FIFO), not a regular file</translation>
    </message>
    <message>
        <source>это сокет, а не обычный файл</source>
        <translation>it is a socket, not a regular file</translation>
    </message>
    <message>
        <source>это устройство, а не обычный файл</source>
        <translation>it is a device, not a regular file</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>файл не отдаёт данные</source>
        <translation>the file gives no data</translation>
    </message>
    <message>
        <source>Не удалось открыть файл %1: %2.</source>
        <translation>Could not open the file %1: %2.</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл %1: %2.</source>
        <translation>Could not read the file %1: %2.</translation>
    </message>
    <message>
        <source>Не удалось записать файл %1: %2.</source>
        <translation>Could not write the file %1: %2.</translation>
    </message>
    <message>
        <source>Не удалось записать файл %1: %2. Файл мог остаться записанным не полностью.</source>
        <translation>Could not write the file %1: %2. The file may have been left partly written.</translation>
    </message>
    <message>
        <source>Не удалось записать файл %1: %2. Прежний файл не изменён.</source>
        <translation>Could not write the file %1: %2. The former file is unchanged.</translation>
    </message>
    <message>
        <source>%1: в папку %2 нельзя записывать</source>
        <translation>%1: the folder %2 cannot be written to</translation>
    </message>
</context>
<context>
    <name>FileTexts</name>
    <message>
        <source>Дугомер</source>
        <translation>Dugomer</translation>
    </message>
    <message>
        <source>Не удалось записать файл «%1»: картинку не удалось представить в формате BMP.</source>
        <translation>Could not write the file “%1”: the picture could not be converted to BMP.</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Рисунок PNG, 2× (*.png)</source>
        <translation>PNG image, 2× (*.png)</translation>
    </message>
    <message>
        <source>Рисунок SVG (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Не удалось записать файл «%1»: картинку не удалось представить в формате %2.</source>
        <translation>Could not write the file “%1”: the picture could not be converted to %2.</translation>
    </message>
</context>
<context>
    <name>GraphFileTexts</name>
    <message>
        <source>GraphML (*.graphml)</source>
        <translation>GraphML (*.graphml)</translation>
    </message>
    <message>
        <source>DOT Graphviz (*.gv *.dot)</source>
        <translation>DOT Graphviz (*.gv *.dot)</translation>
    </message>
    <message>
        <source>Матрица весов CSV (*.csv)</source>
        <translation>CSV weight matrix (*.csv)</translation>
    </message>
    <message>
        <source>Рисунок TikZ для LaTeX (*.tex)</source>
        <translation>TikZ picture for LaTeX (*.tex)</translation>
    </message>
    <message>
        <source>Файл %1 не импортирован: по его расширению не понять, граф какого формата в нём.</source>
        <translation>The file %1 was not imported: its suffix does not tell what format of graph it holds.</translation>
    </message>
    <message>
        <source>Файл %1 не импортирован: он длиннее %2 КиБ, такого графа не бывает.</source>
        <translation>The file %1 was not imported: it is longer than %2 KiB, no graph is that long.</translation>
    </message>
    <message>
        <source>Файл %1 не импортирован: %2.</source>
        <translation>The file %1 was not imported: %2.</translation>
    </message>
</context>
<context>
    <name>GraphmlTexts</name>
    <message>
        <source>в нём граф внутри вершины или графа, а граф бывает только один</source>
        <translation>it has a graph inside a vertex or a graph, but there is only one graph</translation>
    </message>
    <message>
        <source>в нём больше одного графа</source>
        <translation>it has more than one graph</translation>
    </message>
    <message>
        <source>у графа не сказано, ориентирован ли он (edgedefault)</source>
        <translation>the graph does not say whether it is directed (edgedefault)</translation>
    </message>
    <message>
        <source>у графа edgedefault %1, а бывает directed или undirected</source>
        <translation>the graph’s edgedefault is %1, but it is directed or undirected</translation>
    </message>
    <message>
        <source>вершина %1 описана дважды</source>
        <translation>vertex %1 is described twice</translation>
    </message>
    <message>
        <source>в нём слишком много рёбер</source>
        <translation>it has too many edges</translation>
    </message>
    <message>
        <source>в нём гиперребро, а ребро соединяет две вершины</source>
        <translation>it has a hyperedge, but an edge joins two vertices</translation>
    </message>
    <message>
        <source>это не XML: строка %1, %2</source>
        <translation>it is not XML: line %1, %2</translation>
    </message>
    <message>
        <source>в нём нет графа GraphML</source>
        <translation>it has no GraphML graph</translation>
    </message>
    <message>
        <source>у вершины %1 координаты %2 и %3 не числа</source>
        <translation>the coordinates %2 and %3 of vertex %1 are not numbers</translation>
    </message>
    <message>
        <source>ребро ведёт к вершине %1, которой в нём нет</source>
        <translation>an edge leads to vertex %1, which it does not have</translation>
    </message>
    <message>
        <source>вес ребра %1 %2 не число</source>
        <translation>the weight %2 of edge %1 is not a number</translation>
    </message>
    <message>
        <source>стоимость ребра %1 %2 не число</source>
        <translation>the cost %2 of edge %1 is not a number</translation>
    </message>
</context>
<context>
    <name>ImportTexts</name>
    <message>
        <source>не число</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>бесконечность</source>
        <translation>infinity</translation>
    </message>
    <message>
        <source>минус бесконечность</source>
        <translation>minus infinity</translation>
    </message>
    <message>
        <source>ребра (%1, %2)</source>
        <translation>edge (%1, %2)</translation>
    </message>
    <message>
        <source>дуги (%1, %2)</source>
        <translation>arc (%1, %2)</translation>
    </message>
    <message>
        <source>в нём %1 вершин, а в графе может быть не больше %2</source>
        <translation>it has %1 vertices, but a graph may have no more than %2</translation>
    </message>
    <message>
        <source>в нём есть и ориентированные, и неориентированные рёбра, а граф бывает только одного из этих видов</source>
        <translation>it has both directed and undirected edges, but a graph is of only one of these kinds</translation>
    </message>
    <message>
        <source>у одной из дуг нет вершины</source>
        <translation>one of the arcs has no vertex</translation>
    </message>
    <message>
        <source>в нём петля у вершины %1, а дуга должна соединять две разные вершины</source>
        <translation>it has a loop at vertex %1, but an arc must join two different vertices</translation>
    </message>
    <message>
        <source>вес %1 равен %2, а допускается целое число от 1 до %3</source>
        <translation>the weight of %1 is %2, but a whole number from 1 to %3 is allowed</translation>
    </message>
    <message>
        <source>стоимость %1 равна %2, а допускается целое число от 0 до %3</source>
        <translation>the cost of %1 is %2, but a whole number from 0 to %3 is allowed</translation>
    </message>
    <message>
        <source>между вершинами %1 и %2 больше одного ребра</source>
        <translation>there is more than one edge between vertices %1 and %2</translation>
    </message>
    <message>
        <source>из вершины %1 в вершину %2 ведёт больше одной дуги</source>
        <translation>more than one arc leads from vertex %1 to vertex %2</translation>
    </message>
    <message>
        <source>вершина %1 лежит вне рисунка, в точке (%2, %3), а координаты допускаются от 0 до %4</source>
        <translation>vertex %1 lies outside the picture, at the point (%2, %3), but coordinates from 0 to %4 are allowed</translation>
    </message>
</context>
<context>
    <name>MendingTexts</name>
    <message>
        <source>у ребра неориентированного графа число (вес или стоимость) стоит только с одной стороны диагонали — взято для обеих (рёбер: %1)</source>
        <translation>an edge of the undirected graph has its number (weight or cost) on one side of the diagonal only — taken for both (edges: %1)</translation>
    </message>
    <message>
        <source>у ребра с двух сторон диагонали разные числа — взято число над диагональю (рёбер: %1; первое %2: вес %3 и %4, взят %3)</source>
        <translation>an edge has different numbers on the two sides of the diagonal — the number above the diagonal is taken (edges: %1; the first %2: weight %3 and %4, %3 taken)</translation>
    </message>
    <message>
        <source>у ребра с двух сторон диагонали разные числа — взято число над диагональю (рёбер: %1; первое %2: стоимость %3 и %4, взята %3)</source>
        <translation>an edge has different numbers on the two sides of the diagonal — the number above the diagonal is taken (edges: %1; the first %2: cost %3 and %4, %3 taken)</translation>
    </message>
    <message>
        <source>число на диагонали — петля, а петля не дуга: отброшено (петель: %1; первая у вершины %2)</source>
        <translation>a number on the diagonal is a loop, and a loop is no arc: dropped (loops: %1; the first at vertex %2)</translation>
    </message>
</context>
<context>
    <name>GraphRunTexts</name>
    <message>
        <source>Обход в ширину</source>
        <translation>Breadth-first search</translation>
    </message>
    <message>
        <source>Обход в глубину</source>
        <translation>Depth-first search</translation>
    </message>
    <message>
        <source>Компоненты связности</source>
        <translation>Connected components</translation>
    </message>
    <message>
        <source>Расстояния между всеми вершинами</source>
        <translation>Distances between all vertices</translation>
    </message>
    <message>
        <source>Эйлеров цикл или путь</source>
        <translation>Euler circuit or trail</translation>
    </message>
    <message>
        <source>Топологический порядок и критический путь</source>
        <translation>Topological order and critical path</translation>
    </message>
    <message>
        <source>вершина берётся из очереди</source>
        <translation>a vertex is taken from the queue</translation>
    </message>
    <message>
        <source>вход в вершину и выход из неё</source>
        <translation>entering a vertex and leaving it</translation>
    </message>
    <message>
        <source>компоненты по наименьшей вершине</source>
        <translation>components by their least vertex</translation>
    </message>
    <message>
        <source>компоненты сильной связности по наименьшей вершине</source>
        <translation>strongly connected components by their least vertex</translation>
    </message>
    <message>
        <source>промежуточная вершина; улучшенные клетки</source>
        <translation>intermediate vertex; improved cells</translation>
    </message>
    <message>
        <source>ход по ребру или возврат (вершина ложится в путь)</source>
        <translation>a move along an edge or a step back (the vertex joins the trail)</translation>
    </message>
    <message>
        <source>вершина без входящих дуг с наименьшим номером; раннее время</source>
        <translation>the lowest-numbered vertex with no incoming arcs; earliest time</translation>
    </message>
    <message>
        <source>уровень</source>
        <translation>level</translation>
    </message>
    <message>
        <source>новые вершины</source>
        <translation>discovered</translation>
    </message>
    <message>
        <source>очередь</source>
        <translation>queue</translation>
    </message>
    <message>
        <source>событие</source>
        <translation>event</translation>
    </message>
    <message>
        <source>время</source>
        <translation>time</translation>
    </message>
    <message>
        <source>стек</source>
        <translation>stack</translation>
    </message>
    <message>
        <source>компонента</source>
        <translation>component</translation>
    </message>
    <message>
        <source>вершины</source>
        <translation>vertices</translation>
    </message>
    <message>
        <source>через вершину</source>
        <translation>via vertex</translation>
    </message>
    <message>
        <source>улучшено</source>
        <translation>improved</translation>
    </message>
    <message>
        <source>ход</source>
        <translation>move</translation>
    </message>
    <message>
        <source>готовы</source>
        <translation>ready</translation>
    </message>
    <message>
        <source>раннее время</source>
        <translation>earliest time</translation>
    </message>
    <message>
        <source>вход</source>
        <translation>enter</translation>
    </message>
    <message>
        <source>выход</source>
        <translation>leave</translation>
    </message>
    <message>
        <source>возврат</source>
        <translation>back</translation>
    </message>
    <message>
        <source>итог</source>
        <translation>result</translation>
    </message>
    <message>
        <source>порядок обхода</source>
        <translation>traversal order</translation>
    </message>
    <message>
        <source>порядок завершения</source>
        <translation>finishing order</translation>
    </message>
    <message>
        <source>топологический порядок</source>
        <translation>topological order</translation>
    </message>
    <message>
        <source>компонент слабой связности</source>
        <translation>weakly connected components</translation>
    </message>
    <message>
        <source>путь</source>
        <translation>trail</translation>
    </message>
    <message>
        <source>позднее время</source>
        <translation>latest time</translation>
    </message>
    <message>
        <source>резерв</source>
        <translation>slack</translation>
    </message>
    <message>
        <source>критический путь</source>
        <translation>critical path</translation>
    </message>
    <message>
        <source>длина</source>
        <translation>length</translation>
    </message>
    <message>
        <source>Порядок обхода: </source>
        <translation>Traversal order: </translation>
    </message>
    <message>
        <source>Компонент связности = </source>
        <translation>Connected components = </translation>
    </message>
    <message>
        <source>Компонент сильной связности = </source>
        <translation>Strongly connected components = </translation>
    </message>
    <message>
        <source>, слабой = </source>
        <translation>, weakly connected = </translation>
    </message>
    <message>
        <source>Пар вершин без пути = </source>
        <translation>Vertex pairs with no path = </translation>
    </message>
    <message>
        <source>; завершения: </source>
        <translation>; finishing order: </translation>
    </message>
    <message>
        <source>Эйлеров цикл: </source>
        <translation>Euler circuit: </translation>
    </message>
    <message>
        <source>Эйлеров путь: </source>
        <translation>Euler trail: </translation>
    </message>
    <message>
        <source>Топологический порядок: </source>
        <translation>Topological order: </translation>
    </message>
    <message>
        <source>; критический путь = </source>
        <translation>; critical path = </translation>
    </message>
    <message>
        <source>Есть контур: </source>
        <translation>There is a directed cycle: </translation>
    </message>
    <message>
        <source>Топологический порядок есть только у орграфа</source>
        <translation>Only a digraph has a topological order</translation>
    </message>
    <message>
        <source>; нет пути из вершины </source>
        <translation>; there is no path from vertex </translation>
    </message>
    <message>
        <source> в вершину </source>
        <translation> to vertex </translation>
    </message>
    <message>
        <source>Нет графа</source>
        <translation>No graph</translation>
    </message>
    <message>
        <source>Матрица расстояний</source>
        <translation>Distance matrix</translation>
    </message>
    <message>
        <source>Эйлерова пути нет: </source>
        <translation>No Euler trail: </translation>
    </message>
    <message>
        <source>в графе нет рёбер</source>
        <translation>the graph has no edges</translation>
    </message>
    <message>
        <source>рёбра графа не связны</source>
        <translation>the edges of the graph are not connected</translation>
    </message>
    <message>
        <source>вершин нечётной степени — </source>
        <translation>vertices of odd degree: </translation>
    </message>
    <message>
        <source>вершин с неравными полустепенями захода и исхода — </source>
        <translation>vertices whose in-degree and out-degree differ: </translation>
    </message>
</context>
<context>
    <name>PracticeTexts</name>
    <message>
        <source>Вершина </source>
        <translation>Vertex </translation>
    </message>
    <message>
        <source> не годится: </source>
        <translation> is not the right choice: </translation>
    </message>
    <message>
        <source>её метка уже постоянна</source>
        <translation>its label is already permanent</translation>
    </message>
    <message>
        <source>до неё ещё нет пути, её метка ∞</source>
        <translation>there is no path to it yet, its label is ∞</translation>
    </message>
    <message>
        <source>её метка </source>
        <translation>its label </translation>
    </message>
    <message>
        <source> больше, чем метка </source>
        <translation> is greater than the label </translation>
    </message>
    <message>
        <source> вершины </source>
        <translation> of vertex </translation>
    </message>
    <message>
        <source>такой вершины в графе нет</source>
        <translation>the graph has no such vertex</translation>
    </message>
    <message>
        <source>Ребро </source>
        <translation>Edge </translation>
    </message>
    <message>
        <source>Между вершинами </source>
        <translation>Vertices </translation>
    </message>
    <message>
        <source> нет ребра</source>
        <translation> are not joined by an edge</translation>
    </message>
    <message>
        <source> и </source>
        <translation> and </translation>
    </message>
    <message>
        <source>оно уже в остове</source>
        <translation>it is already in the spanning tree</translation>
    </message>
    <message>
        <source>его концы уже в одном дереве, оно замкнуло бы цикл</source>
        <translation>its ends are already in one tree, it would close a cycle</translation>
    </message>
    <message>
        <source>его вес </source>
        <translation>its weight </translation>
    </message>
    <message>
        <source> больше, чем вес </source>
        <translation> is greater than the weight </translation>
    </message>
    <message>
        <source> ребра </source>
        <translation> of edge </translation>
    </message>
    <message>
        <source>Цвет </source>
        <translation>Colour </translation>
    </message>
    <message>
        <source>он уже у соседки — вершины </source>
        <translation>it is already taken by a neighbour, vertex </translation>
    </message>
    <message>
        <source>свободен меньший цвет </source>
        <translation>the smaller colour </translation>
    </message>
    <message>
        <source> для вершины </source>
        <translation> is still free for vertex </translation>
    </message>
    <message>
        <source>Путь </source>
        <translation>Path </translation>
    </message>
    <message>
        <source>он должен идти от истока </source>
        <translation>it must lead from the source </translation>
    </message>
    <message>
        <source> к стоку </source>
        <translation> to the sink </translation>
    </message>
    <message>
        <source>вершина в нём повторяется</source>
        <translation>a vertex appears in it twice</translation>
    </message>
    <message>
        <source>по шагу </source>
        <translation>nothing can pass along </translation>
    </message>
    <message>
        <source> в остаточной сети ничего не пройдёт</source>
        <translation> in the residual network</translation>
    </message>
    <message>
        <source>в нём дуг: </source>
        <translation>arcs in it: </translation>
    </message>
    <message>
        <source>, а есть увеличивающий путь из </source>
        <translation>, but there is an augmenting path of </translation>
    </message>
    <message>
        <source>Количество </source>
        <translation>The amount </translation>
    </message>
    <message>
        <source>больше узкого места пути: </source>
        <translation>it exceeds the bottleneck of the path: </translation>
    </message>
    <message>
        <source>по пути можно послать больше: </source>
        <translation>more can be sent along the path: </translation>
    </message>
    <message>
        <source>Шагов: </source>
        <translation>Steps: </translation>
    </message>
    <message>
        <source>, ошибок: </source>
        <translation>, mistakes: </translation>
    </message>
    <message>
        <source>, подсказок: </source>
        <translation>, hints: </translation>
    </message>
</context>
<context>
    <name>ProtocolTexts</name>
    <message>
        <source>Н</source>
        <translation>S</translation>
    </message>
    <message>
        <source>К</source>
        <translation>T</translation>
    </message>
    <message>
        <source>шаги</source>
        <translation>steps</translation>
    </message>
    <message>
        <source>вершина становится постоянной; метки: расстояние (предшественник), * — постоянная</source>
        <translation>a vertex becomes permanent; labels: distance (predecessor), * = permanent</translation>
    </message>
    <message>
        <source>рёбра по возрастанию веса</source>
        <translation>edges by increasing weight</translation>
    </message>
    <message>
        <source>порядок раскраски</source>
        <translation>colouring order</translation>
    </message>
    <message>
        <source>увеличивающие пути</source>
        <translation>augmenting paths</translation>
    </message>
    <message>
        <source>пути наименьшей стоимости</source>
        <translation>cheapest paths</translation>
    </message>
    <message>
        <source>вершина</source>
        <translation>vertex</translation>
    </message>
    <message>
        <source>расстояние</source>
        <translation>distance</translation>
    </message>
    <message>
        <source>предшественник</source>
        <translation>predecessor</translation>
    </message>
    <message>
        <source>метки</source>
        <translation>labels</translation>
    </message>
    <message>
        <source>ребро</source>
        <translation>edge</translation>
    </message>
    <message>
        <source>вес</source>
        <translation>weight</translation>
    </message>
    <message>
        <source>решение</source>
        <translation>decision</translation>
    </message>
    <message>
        <source>вес остова</source>
        <translation>tree weight</translation>
    </message>
    <message>
        <source>цвет</source>
        <translation>colour</translation>
    </message>
    <message>
        <source>путь</source>
        <translation>path</translation>
    </message>
    <message>
        <source>поток</source>
        <translation>flow</translation>
    </message>
    <message>
        <source>всего</source>
        <translation>total</translation>
    </message>
    <message>
        <source>стоимость единицы</source>
        <translation>unit cost</translation>
    </message>
    <message>
        <source>стоимость</source>
        <translation>cost</translation>
    </message>
    <message>
        <source>взято</source>
        <translation>taken</translation>
    </message>
    <message>
        <source>отвергнуто (замкнуло бы цикл)</source>
        <translation>rejected (would close a cycle)</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>минимальный разрез</source>
        <translation>minimum cut</translation>
    </message>
    <message>
        <source>сторона истока</source>
        <translation>source side</translation>
    </message>
    <message>
        <source>дуги разреза</source>
        <translation>cut arcs</translation>
    </message>
    <message>
        <source>пропускная способность разреза</source>
        <translation>cut capacity</translation>
    </message>
    <message>
        <source>чёрный</source>
        <translation>black</translation>
    </message>
    <message>
        <source>красный</source>
        <translation>red</translation>
    </message>
    <message>
        <source>зелёный</source>
        <translation>green</translation>
    </message>
    <message>
        <source>синий</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>фуксия</source>
        <translation>fuchsia</translation>
    </message>
    <message>
        <source>морская волна</source>
        <translation>aqua</translation>
    </message>
    <message>
        <source>голубой</source>
        <translation>sky blue</translation>
    </message>
    <message>
        <source>светло-зелёный</source>
        <translation>light green</translation>
    </message>
    <message>
        <source>серо-бирюзовый</source>
        <translation>teal</translation>
    </message>
    <message>
        <source>жёлтый</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>№</source>
        <translation>#</translation>
    </message>
</context>
<context>
    <name>ReasonTexts</name>
    <message>
        <source>причина</source>
        <translation>reason</translation>
    </message>
    <message>
        <source> — начало: её метка 0 постоянна с самого начала</source>
        <translation> is the start: its label 0 is permanent from the beginning</translation>
    </message>
    <message>
        <source> становится постоянной: её метка </source>
        <translation> becomes permanent: its label </translation>
    </message>
    <message>
        <source> — наименьшая среди временных</source>
        <translation> is the least among the temporary ones</translation>
    </message>
    <message>
        <source> (путь через вершину </source>
        <translation> (the path through vertex </translation>
    </message>
    <message>
        <source>; такая же у вершины </source>
        <translation>; the same label at vertex </translation>
    </message>
    <message>
        <source>, берётся меньший номер</source>
        <translation>, so the lower number is taken</translation>
    </message>
    <message>
        <source>Ребро </source>
        <translation>Edge </translation>
    </message>
    <message>
        <source> (вес </source>
        <translation> (weight </translation>
    </message>
    <message>
        <source>) взято: самое лёгкое из оставшихся, соединяет два разных дерева</source>
        <translation>) is taken: the lightest of those left, it joins two different trees</translation>
    </message>
    <message>
        <source>) отвергнуто: вершины </source>
        <translation>) is rejected: vertices </translation>
    </message>
    <message>
        <source> уже в одном дереве, оно замкнуло бы цикл</source>
        <translation> are already in one tree, it would close a cycle</translation>
    </message>
    <message>
        <source> получает цвет </source>
        <translation> gets the colour </translation>
    </message>
    <message>
        <source>: никакие две вершины не соединены</source>
        <translation>: no two vertices are joined</translation>
    </message>
    <message>
        <source>: начинает пару соединённых вершин, чьи окрестности пересекаются больше всего</source>
        <translation>: it starts the pair of joined vertices whose neighbourhoods overlap the most</translation>
    </message>
    <message>
        <source>: вторая вершина начальной пары, соседка вершины </source>
        <translation>: the second vertex of the starting pair, a neighbour of vertex </translation>
    </message>
    <message>
        <source>: у неё больше всего окрашенных соседей (</source>
        <translation>: it has the most coloured neighbours (</translation>
    </message>
    <message>
        <source>), и это наименьший цвет, которого нет ни у одного из них</source>
        <translation>), and this is the least colour that none of them has</translation>
    </message>
    <message>
        <source> (у них: </source>
        <translation> (theirs: </translation>
    </message>
    <message>
        <source>Путь </source>
        <translation>Path </translation>
    </message>
    <message>
        <source> — кратчайший увеличивающий путь в остаточной сети (поиск в ширину); узкое место — </source>
        <translation> is the shortest augmenting path in the residual network (breadth-first search); the bottleneck is </translation>
    </message>
    <message>
        <source>шаг </source>
        <translation>the step </translation>
    </message>
    <message>
        <source>, по пути идёт </source>
        <translation>, so the path carries </translation>
    </message>
    <message>
        <source> — самый дешёвый путь в остаточной сети: стоимость единицы </source>
        <translation> is the cheapest path in the residual network: its unit cost </translation>
    </message>
    <message>
        <source> — наименьшая; по нему идёт </source>
        <translation> is the least; it carries </translation>
    </message>
    <message>
        <source>, столько пропускает шаг </source>
        <translation>, all that the step lets through: </translation>
    </message>
    <message>
        <source>, столько ещё требуется</source>
        <translation>, all that is still required</translation>
    </message>
    <message>
        <source> — начало обхода: она одна в очереди</source>
        <translation> starts the search: it is alone in the queue</translation>
    </message>
    <message>
        <source> берётся из очереди: она стоит в ней первой</source>
        <translation> is taken from the queue: it is at its head</translation>
    </message>
    <message>
        <source>; её новый сосед </source>
        <translation>; its new neighbour </translation>
    </message>
    <message>
        <source> встаёт в конец очереди</source>
        <translation> joins the back of the queue</translation>
    </message>
    <message>
        <source>; её новые соседи </source>
        <translation>; its new neighbours </translation>
    </message>
    <message>
        <source> встают в конец очереди, меньший номер раньше</source>
        <translation> join the back of the queue, the lower number first</translation>
    </message>
    <message>
        <source>; новых соседей у неё нет</source>
        <translation>; it has no new neighbours</translation>
    </message>
    <message>
        <source>Входим в вершину </source>
        <translation>Enter vertex </translation>
    </message>
    <message>
        <source> — начало обхода</source>
        <translation>, where the search starts</translation>
    </message>
    <message>
        <source> — наименьший непосещённый сосед вершины </source>
        <translation>, the least unvisited neighbour of vertex </translation>
    </message>
    <message>
        <source>Выходим из вершины </source>
        <translation>Leave vertex </translation>
    </message>
    <message>
        <source>: у неё не осталось непосещённых соседей</source>
        <translation>: it has no unvisited neighbours left</translation>
    </message>
    <message>
        <source>; возвращаемся в вершину </source>
        <translation>; back to vertex </translation>
    </message>
    <message>
        <source>; обход окончен</source>
        <translation>; the search is over</translation>
    </message>
    <message>
        <source>Компонента </source>
        <translation>Component </translation>
    </message>
    <message>
        <source>: вершина </source>
        <translation>: vertex </translation>
    </message>
    <message>
        <source> — наименьшая из вершин, не вошедших ни в одну компоненту</source>
        <translation> is the least of the vertices in no component yet</translation>
    </message>
    <message>
        <source>; в компоненту с ней входит всё, до чего от неё можно дойти: </source>
        <translation>; the component takes in everything reachable from it: </translation>
    </message>
    <message>
        <source>; в компоненту с ней входит всё, с чем у неё есть пути в обе стороны: </source>
        <translation>; the component takes in everything it has paths to and from: </translation>
    </message>
    <message>
        <source>; ни до одной другой вершины от неё не дойти</source>
        <translation>; no other vertex can be reached from it</translation>
    </message>
    <message>
        <source>; ни с одной другой вершиной у неё нет путей в обе стороны</source>
        <translation>; it has paths both ways with no other vertex</translation>
    </message>
    <message>
        <source>Промежуточная вершина </source>
        <translation>Intermediate vertex </translation>
    </message>
    <message>
        <source>: путь через неё короче в клетке </source>
        <translation>: the path through it is shorter in the cell </translation>
    </message>
    <message>
        <source>: путь через неё короче в клетках </source>
        <translation>: the path through it is shorter in the cells </translation>
    </message>
    <message>
        <source> вместо </source>
        <translation> instead of </translation>
    </message>
    <message>
        <source> не улучшает ни одной клетки: путь через неё нигде не короче</source>
        <translation> improves no cell: the path through it is nowhere shorter</translation>
    </message>
    <message>
        <source>Идём по ребру </source>
        <translation>Go along edge </translation>
    </message>
    <message>
        <source>: из неиспользованных рёбер вершины </source>
        <translation>: of the unused edges of vertex </translation>
    </message>
    <message>
        <source> оно ведёт к наименьшему номеру</source>
        <translation>, it leads to the lowest number</translation>
    </message>
    <message>
        <source> ложится в начало пути: у неё не осталось неиспользованных рёбер</source>
        <translation> goes to the front of the trail: it has no unused edges left</translation>
    </message>
    <message>
        <source>; путь готов</source>
        <translation>; the trail is complete</translation>
    </message>
    <message>
        <source>: у неё не осталось входящих дуг</source>
        <translation>: it has no incoming arcs left</translation>
    </message>
    <message>
        <source>, и её номер наименьший среди готовых (готовы также </source>
        <translation>, and its number is the least among the ready ones (also ready: </translation>
    </message>
    <message>
        <source>, и других готовых нет</source>
        <translation>, and no other vertex is ready</translation>
    </message>
    <message>
        <source>; раннее время </source>
        <translation>; earliest time </translation>
    </message>
    <message>
        <source> по дуге </source>
        <translation> along the arc </translation>
    </message>
    <message>
        <source>, наибольшее по входящим дугам</source>
        <translation>, the greatest over the incoming arcs</translation>
    </message>
    <message>
        <source>; раннее время 0: с неё начинается путь</source>
        <translation>; earliest time 0: the path starts here</translation>
    </message>
    <message>
        <source>; раннего времени нет: начало до неё не доходит</source>
        <translation>; no earliest time: the start does not reach it</translation>
    </message>
    <message>
        <source>Шаг </source>
        <translation>Step </translation>
    </message>
    <message>
        <source> из </source>
        <translation> of </translation>
    </message>
    <message>
        <source>: до первого шага</source>
        <translation>: before the first step</translation>
    </message>
    <message>
        <source>Вершина </source>
        <translation>Vertex </translation>
    </message>
    <message>
        <source> и </source>
        <translation> and </translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <source>Граф</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Орграф</source>
        <translation>Digraph</translation>
    </message>
    <message>
        <source>Кол-во вершин = </source>
        <translation>Vertices = </translation>
    </message>
    <message>
        <source>Кол-во ребер = </source>
        <translation>Edges = </translation>
    </message>
    <message>
        <source>Количество дуг = </source>
        <translation>Arcs = </translation>
    </message>
    <message>
        <source>Матрица стоимостей задана</source>
        <translation>Cost matrix given</translation>
    </message>
    <message>
        <source>Нет матрицы стоимостей</source>
        <translation>No cost matrix</translation>
    </message>
    <message>
        <source>Путь min веса = </source>
        <translation>Shortest path weight = </translation>
    </message>
    <message>
        <source>Остов min веса = </source>
        <translation>Minimum spanning tree weight = </translation>
    </message>
    <message>
        <source>Количество цветов = </source>
        <translation>Number of colours = </translation>
    </message>
    <message>
        <source>Максимальный поток = </source>
        <translation>Maximum flow = </translation>
    </message>
    <message>
        <source>Стоимость потока = </source>
        <translation>Flow cost = </translation>
    </message>
    <message>
        <source>Файл: </source>
        <translation>File: </translation>
    </message>
    <message>
        <source>  путь: </source>
        <translation>  path: </translation>
    </message>
    <message>
        <source>последняя вершина не достижима из первой</source>
        <translation>the last vertex cannot be reached from the first</translation>
    </message>
    <message>
        <source>в графе меньше двух вершин</source>
        <translation>the graph has fewer than two vertices</translation>
    </message>
    <message>
        <source>  достижимые вершины: </source>
        <translation>  reachable vertices: </translation>
    </message>
    <message>
        <source>  рёбра остова: </source>
        <translation>  tree edges: </translation>
    </message>
    <message>
        <source>  цвета вершин: </source>
        <translation>  vertex colours: </translation>
    </message>
    <message>
        <source>  потоки по дугам: </source>
        <translation>  arc flows: </translation>
    </message>
    <message>
        <source>  требуемый поток = </source>
        <translation>  required flow = </translation>
    </message>
    <message>
        <source>, поток досчитан</source>
        <translation>, flow complete</translation>
    </message>
    <message>
        <source>, поток не был досчитан</source>
        <translation>, flow not completed</translation>
    </message>
    <message>
        <source>Стоимость потока: не считается, матрица стоимостей не задана</source>
        <translation>Flow cost: not computed, no cost matrix is given</translation>
    </message>
    <message>
        <source>Стоимость потока: не считается, требуемый поток равен 0</source>
        <translation>Flow cost: not computed, the required flow is 0</translation>
    </message>
    <message>
        <source>tgr-report (Дугомер) %1
Лицензия GPL-3.0-or-later: GNU GPL версии 3 или более поздней &lt;https://gnu.org/licenses/gpl.html&gt;.
Это свободная программа: её можно изменять и распространять.
Никаких гарантий в пределах, допускаемых законом.
</source>
        <translation>tgr-report (Dugomer) %1
Licence GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</translation>
    </message>
    <message>
        <source>Подробнее: tgr-report --help
</source>
        <translation>More: tgr-report --help
</translation>
    </message>
    <message>
        <source>после --flow нужно целое число не меньше 1</source>
        <translation>--flow needs a whole number of at least 1</translation>
    </message>
    <message>
        <source>неизвестный ключ </source>
        <translation>unknown option </translation>
    </message>
    <message>
        <source>не указано ни одного файла</source>
        <translation>no file given</translation>
    </message>
    <message>
        <source>не удалось прочитать файл</source>
        <translation>could not read the file</translation>
    </message>
    <message>
        <source>после --picture нужна папка</source>
        <translation>--picture needs a folder</translation>
    </message>
    <message>
        <source>не удалось создать папку для картинок </source>
        <translation>could not create the folder for the pictures </translation>
    </message>
    <message>
        <source>это не папка</source>
        <translation>not a folder</translation>
    </message>
    <message>
        <source>картинки файла </source>
        <translation>the pictures of the file </translation>
    </message>
    <message>
        <source> не записаны: </source>
        <translation> were not written: </translation>
    </message>
    <message>
        <source> уже записан для файла </source>
        <translation> was already written for the file </translation>
    </message>
    <message>
        <source>Использование: tgr-report [--json] [--flow N] [--orient] [--steps] [--picture ПАПКА]
                          [--source S] [--sink T] [--to ФОРМАТ ПАПКА] ФАЙЛ...
Печатает для каждого файла графа (.tgr), что дают пять алгоритмов Дугомера.
Читает и графы других программ: GraphML (.graphml), DOT (.gv, .dot), CSV (.csv).
Файл «-» — стандартный ввод.
  --json      по одному объекту JSON на файл, каждый в своей строке
  --flow N    требуемый поток для потока min стоимости (N &gt;= 1);
              без него требуется максимальный поток
  --orient    неориентированный граф перед расчётом потоков делается
              ориентированным (ответ «Да» на вопрос об ориентации)
  --steps     с шагами каждого алгоритма: порядок постоянных вершин, рёбра
              остова, порядок раскраски, увеличивающие пути и минимальный
              разрез, пути наименьшей стоимости, с причиной каждого шага;
              с --picture ещё и картинки шагов каждого алгоритма:
              ПАПКА/ИМЯ-path-step-00.png, … (path, tree, colours, flow, costflow)
  --source S, --sink T
              начало и конец пути и потоков (номера вершин); без них —
              первая и последняя вершины; файл, где их нет или где они
              совпадают, не считается (код 2)
  --algorithms СПИСОК
              только названные алгоритмы, через запятую: path, tree, colouring,
              flow, costflow (пять алгоритмов меню), bfs, dfs, components,
              distances, euler, topological (обходы в ширину и глубину,
              компоненты, расстояния между всеми вершинами, эйлеров цикл или
              путь, топологический порядок и критический путь) или all — все
  --picture ПАПКА
              для каждого прочитанного файла ещё и картинка графа (вид весов),
              как её рисует окно: ПАПКА/ИМЯ.png и ПАПКА/ИМЯ.svg, где ИМЯ — имя
              файла без «.tgr» (для стандартного ввода — stdin); папка
              создаётся, если её нет; дисплей не нужен
  --to ФОРМАТ ПАПКА
              каждый прочитанный файл ещё и записать в ПАПКА/ИМЯ.ФОРМАТ, где
              ФОРМАТ — graphml, gv, csv или tex (рисунок TikZ), а ИМЯ — имя
              файла без расширения; папка создаётся, если её нет
  -h, --help  показать эту справку и выйти
  -v, --version  показать версию и выйти
Код завершения: 0, если прочитаны все файлы; 1, если какой-то файл не прочитан,
его картинка или файл --to не записаны или не удалось записать сам отчёт;
2 при ошибке в командной строке или в начале и конце для какого-то файла.
</source>
        <translation>Usage: tgr-report [--json] [--flow N] [--orient] [--steps] [--picture FOLDER]
                  [--source S] [--sink T] [--to FORMAT FOLDER] FILE...
Prints for each graph file (.tgr) what Dugomer&apos;s five algorithms give.
Also reads the graphs of other programs: GraphML (.graphml), DOT (.gv, .dot), CSV (.csv).
The file &quot;-&quot; is standard input.
  --json      one JSON object per file, each on a line of its own
  --flow N    the required flow for the minimum-cost flow (N &gt;= 1);
              without it the maximum flow is required
  --orient    an undirected graph is made directed before the flows are
              computed (the answer &quot;Yes&quot; to the question about orientation)
  --steps     with the steps of each algorithm: the order of permanent
              vertices, the tree&apos;s edges, the colouring order, the augmenting
              paths and the minimum cut, the cheapest paths, with the reason
              for each step; with --picture also the pictures of each
              algorithm&apos;s steps:
              FOLDER/NAME-path-step-00.png, ... (path, tree, colours, flow, costflow)
  --source S, --sink T
              the start and the end of the path and the flows (vertex
              numbers); without them the first and the last vertex; a file
              that lacks them or where they coincide is not reported (status 2)
  --algorithms LIST
              only the algorithms named, separated by commas: path, tree,
              colouring, flow, costflow (the five algorithms of the menu), bfs,
              dfs, components, distances, euler, topological (breadth-first
              and depth-first search, components, distances between all
              vertices, Euler circuit or trail, topological order and critical
              path) or all for all of them
  --picture FOLDER
              for each file read, also the graph&apos;s picture (weights view),
              as the window draws it: FOLDER/NAME.png and FOLDER/NAME.svg,
              where NAME is the file&apos;s name without &quot;.tgr&quot; (stdin for
              standard input); the folder is created if missing; no display
              is needed
  --to FORMAT FOLDER
              also write each file read to FOLDER/NAME.FORMAT, where FORMAT is
              graphml, gv, csv or tex (a TikZ picture) and NAME is the file&apos;s
              name without its extension; the folder is created if missing
  -h, --help  show this help and exit
  -v, --version  show the version and exit
Exit status: 0 if all files were read; 1 if some file was not read, its
picture or --to file was not written, or the report itself could not be
written; 2 for an error on the command line or in the start and end for some file.
</translation>
    </message>
    <message>
        <source>после --to нужны формат (graphml, gv, csv или tex) и папка</source>
        <translation>--to needs a format (graphml, gv, csv or tex) and a folder</translation>
    </message>
    <message>
        <source>после --algorithms нужен список через запятую из path, tree, colouring, flow, costflow, bfs, dfs, components, distances, euler, topological или all</source>
        <translation>--algorithms needs a comma-separated list of path, tree, colouring, flow, costflow, bfs, dfs, components, distances, euler, topological or all</translation>
    </message>
    <message>
        <source>предупреждение: </source>
        <translation>warning: </translation>
    </message>
    <message>
        <source>файл </source>
        <translation>the file </translation>
    </message>
    <message>
        <source>стандартный ввод</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source> прочитан с поправками: </source>
        <translation> was read with corrections: </translation>
    </message>
    <message>
        <source>не удалось записать отчёт: </source>
        <translation>could not write the report: </translation>
    </message>
    <message>
        <source>стандартный вывод закрыт</source>
        <translation>standard output is closed</translation>
    </message>
    <message>
        <source>после --source нужен номер вершины от 1 до 10</source>
        <translation>--source needs a vertex number from 1 to 10</translation>
    </message>
    <message>
        <source>после --sink нужен номер вершины от 1 до 10</source>
        <translation>--sink needs a vertex number from 1 to 10</translation>
    </message>
    <message>
        <source>начало и конец должны быть разными вершинами</source>
        <translation>the start and the end must be different vertices</translation>
    </message>
    <message>
        <source>Начало — вершина </source>
        <translation>Start: vertex </translation>
    </message>
    <message>
        <source>, конец — вершина </source>
        <translation>, end: vertex </translation>
    </message>
    <message>
        <source>конец не достижим из начала</source>
        <translation>the end cannot be reached from the start</translation>
    </message>
    <message>
        <source>: в графе вершин </source>
        <translation>: the graph has vertices: </translation>
    </message>
    <message>
        <source>, а начало и конец — </source>
        <translation>, but the start and the end are </translation>
    </message>
    <message>
        <source> и </source>
        <translation> and </translation>
    </message>
    <message>
        <source>: файл не считается</source>
        <translation>: the file is not reported</translation>
    </message>
</context>
<context>
    <name>ShellTexts</name>
    <message>
        <source>Дугомер от команды разработчиков Дугомера</source>
        <translation>Dugomer by the Dugomer development team</translation>
    </message>
    <message>
        <source>Дугомер 1.5</source>
        <translation>Dugomer 1.5</translation>
    </message>
    <message>
        <source>Дугомер 2005</source>
        <translation>Dugomer 2005</translation>
    </message>
    <message>
        <source>Дугомер от<byte value="xd"/>команды разработчиков Дугомера<byte value="xd"/>Версия 1.8</source>
        <translation>Dugomer by<byte value="xd"/>the Dugomer development team<byte value="xd"/>Version 1.8</translation>
    </message>
    <message>
        <source>Показать окно</source>
        <translation>Show window</translation>
    </message>
    <message>
        <source>&amp;Новое окно</source>
        <translation>&amp;New window</translation>
    </message>
    <message>
        <source>Создать новое окно</source>
        <translation>Create a new window</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Окно №</source>
        <translation>Window #</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Дугомер 1.5
<byte value="xd"/>Графовый редактор для практикума по компьютерному
<byte value="xd"/>моделированию графов и сетей.
<byte value="xd"/>
<byte value="xd"/>Разработка: команда разработчиков Дугомера.</source>
        <translation>Dugomer 1.5
<byte value="xd"/>A graph editor for the practical course in computer
<byte value="xd"/>modelling of graphs and networks.
<byte value="xd"/>
<byte value="xd"/>Developed by the Dugomer development team.</translation>
    </message>
    <message>
        <source>Вы действительно хотите ЗАКРЫТЬ приложение ?</source>
        <translation>Do you really want to CLOSE the application?</translation>
    </message>
    <message>
        <source>Ошибка:</source>
        <translation>Error:</translation>
    </message>
    <message>
        <source>Файл справки не найден!</source>
        <translation>The help file was not found!</translation>
    </message>
    <message>
        <source>Дугомер</source>
        <translation>Dugomer</translation>
    </message>
    <message>
        <source>Рабочих окон не больше десяти, поэтому не открыты файлы (%1):</source>
        <translation>There can be no more than ten work windows, so these files were not opened (%1):</translation>
    </message>
    <message>
        <source>и ещё %1</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>Дугомер. Справка</source>
        <translation>Dugomer. Help</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Меню значка</source>
        <translation>Icon menu</translation>
    </message>
    <message>
        <source>Использование: dugomer [КЛЮЧ] [ФАЙЛ...]
Дугомер — редактор графов для практикума по моделированию графов и сетей.

Каждый файл графа (.tgr) открывается в своём рабочем окне, первый — в окне 1;
рабочих окон не больше десяти. Если Дугомер уже работает на этом рабочем столе,
файлы открываются в новых окнах работающей программы, а новая не запускается.

Ключи:
  -h, --help     показать эту справку и выйти
  -v, --version  показать версию программы и выйти
  --lang ЯЗЫК    язык окон: ru (русский) или en (английский); запоминается
</source>
        <translation>Usage: dugomer [OPTION] [FILE...]
Dugomer is a graph editor for the practical course in modelling graphs and networks.

Each graph file (.tgr) opens in a work window of its own, the first one in window 1;
there are at most ten work windows. If Dugomer is already running on this desktop,
the files open in new windows of the running program, and no new one starts.

Options:
  -h, --help     show this help and exit
  -v, --version  show the program&apos;s version and exit
  --lang LANG    language of the windows: ru (Russian) or en (English); remembered
</translation>
    </message>
    <message>
        <source>dugomer (Дугомер) %1
Лицензия GPL-3.0-or-later: GNU GPL версии 3 или более поздней &lt;https://gnu.org/licenses/gpl.html&gt;.
Это свободная программа: её можно изменять и распространять.
Никаких гарантий в пределах, допускаемых законом.
</source>
        <translation>dugomer (Dugomer) %1
Licence GPL-3.0-or-later: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</translation>
    </message>
    <message>
        <source>Подробнее: dugomer --help
</source>
        <translation>More: dugomer --help
</translation>
    </message>
    <message>
        <source>неизвестный ключ </source>
        <translation>unknown option </translation>
    </message>
    <message>
        <source>у ключа </source>
        <translation>the option </translation>
    </message>
    <message>
        <source> не бывает значения</source>
        <translation> takes no value</translation>
    </message>
    <message>
        <source>после ключа </source>
        <translation>the option </translation>
    </message>
    <message>
        <source> нужно значение</source>
        <translation> needs a value</translation>
    </message>
    <message>
        <source>после ключа --lang нужно en или ru</source>
        <translation>the option --lang needs en or ru</translation>
    </message>
    <message>
        <source>не удалось открыть дисплей: окнам программы нужен графический рабочий стол</source>
        <translation>could not open a display: the program&apos;s windows need a graphical desktop</translation>
    </message>
    <message>
        <source>Язык/Language</source>
        <translation>Language/Язык</translation>
    </message>
    <message>
        <source>Окна, открытые после этого, будут на выбранном языке; уже открытые окна остаются на прежнем.</source>
        <translation>Windows opened from now on will use the language chosen; the windows already open keep their language.</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>
<byte value="xd"/>
<byte value="xd"/>Лицензия: GPL-3.0-or-later (GNU GPL версии 3 или более поздней).
<byte value="xd"/>Это свободная программа, она поставляется без каких-либо гарантий.</source>
        <translation>
<byte value="xd"/>
<byte value="xd"/>Licence: GPL-3.0-or-later (GNU GPL version 3 or later).
<byte value="xd"/>This is free software; it comes with absolutely no warranty.</translation>
    </message>
</context>
<context>
    <name>StandardInputTexts</name>
    <message>
        <source>Стандартный ввод не прочитан: %1.</source>
        <translation>The standard input was not read: %1.</translation>
    </message>
    <message>
        <source>Стандартный ввод не прочитан: в нём больше %1 КиБ, это не граф.</source>
        <translation>The standard input was not read: it has more than %1 KiB, it is not a graph.</translation>
    </message>
</context>
<context>
    <name>TgrTexts</name>
    <message>
        <source>Не удалось записать файл %1: граф повреждён.</source>
        <translation>Could not write the file %1: the graph is damaged.</translation>
    </message>
    <message>
        <source>Файл %1 не прочитан: %2.</source>
        <translation>The file %1 was not read: %2.</translation>
    </message>
    <message>
        <source>Файл %1 не прочитан: он длиннее %2 КиБ, это не файл графа.</source>
        <translation>The file %1 was not read: it is longer than %2 KiB, it is not a graph file.</translation>
    </message>
    <message>
        <source>в строке %1 %2 — число вне 32-битного диапазона</source>
        <translation>on line %1, %2 is a number outside the 32-bit range</translation>
    </message>
    <message>
        <source>в строке %1 %2 не целое число</source>
        <translation>on line %1, %2 is not a whole number</translation>
    </message>
    <message>
        <source>в строке %1 координата %2 больше %3</source>
        <translation>on line %1, the coordinate %2 is greater than %3</translation>
    </message>
    <message>
        <source>файл пуст</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>первая строка должна содержать TRUE, FALSE или число вершин, а в ней %1</source>
        <translation>the first line must hold TRUE, FALSE or the number of vertices, but it holds %1</translation>
    </message>
    <message>
        <source>число вершин %1, а допускается от 0 до %2</source>
        <translation>the number of vertices is %1, but from 0 to %2 are allowed</translation>
    </message>
</context>
<context>
    <name>WorkTexts</name>
    <message>
        <source>Введите № конечной вершины</source>
        <translation>Enter the number of the end vertex</translation>
    </message>
    <message>
        <source>Введите количество вершин</source>
        <translation>Enter the number of vertices</translation>
    </message>
    <message>
        <source>Введите требуемый поток</source>
        <translation>Enter the required flow</translation>
    </message>
    <message>
        <source>Завершить РАБОТУ всего приложения ?</source>
        <translation>QUIT the whole application?</translation>
    </message>
    <message>
        <source>Введите заголовок документа:</source>
        <translation>Enter the document title:</translation>
    </message>
    <message>
        <source>Введите пропускную способность</source>
        <translation>Enter the capacity</translation>
    </message>
    <message>
        <source>Строка должна содержать одно
целое положительное число!</source>
        <translation>The line must hold one
positive whole number!</translation>
    </message>
    <message>
        <source>Кол-во вершин в графе всего </source>
        <translation>Vertices in the graph in all: </translation>
    </message>
    <message>
        <source>Число вершин должно быть от 2 до </source>
        <translation>The number of vertices must be from 2 to </translation>
    </message>
    <message>
        <source>Требуемый поток превышает максимальный = </source>
        <translation>The required flow exceeds the maximum = </translation>
    </message>
    <message>
        <source>Матрица стоимостей не задана!
Нет всех данных для решения задачи.</source>
        <translation>No cost matrix is given!
Not all the data for the problem are there.</translation>
    </message>
    <message>
        <source>Ошибка в данных.
Поток не был досчитан.</source>
        <translation>Error in the data.
The flow was not completed.</translation>
    </message>
    <message>
        <source>Максимальное значение для
пропускной способности = </source>
        <translation>The largest value for
a capacity = </translation>
    </message>
    <message>
        <source>Введите число, больше чем </source>
        <translation>Enter a number greater than </translation>
    </message>
    <message>
        <source>Матрица стоимостей задана; </source>
        <translation>Cost matrix given; </translation>
    </message>
    <message>
        <source>Нет матрицы стоимостей; </source>
        <translation>No cost matrix; </translation>
    </message>
    <message>
        <source>Граф</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Орграф</source>
        <translation>Digraph</translation>
    </message>
    <message>
        <source>Кол-во вершин = </source>
        <translation>Vertices = </translation>
    </message>
    <message>
        <source>Кол-во ребер = </source>
        <translation>Edges = </translation>
    </message>
    <message>
        <source>Количество дуг = </source>
        <translation>Arcs = </translation>
    </message>
    <message>
        <source>Выделена вершина №</source>
        <translation>Selected vertex #</translation>
    </message>
    <message>
        <source>Выделено ребро </source>
        <translation>Selected edge </translation>
    </message>
    <message>
        <source>Выделена дуга </source>
        <translation>Selected arc </translation>
    </message>
    <message>
        <source>Дугомер</source>
        <translation>Dugomer</translation>
    </message>
    <message>
        <source>Команда «Дугомер»</source>
        <translation>The Dugomer team</translation>
    </message>
    <message>
        <source>Разработчики Дугомера</source>
        <translation>Dugomer developers</translation>
    </message>
    <message>
        <source>Путь min веса = </source>
        <translation>Shortest path weight = </translation>
    </message>
    <message>
        <source>Остов min веса = </source>
        <translation>Min spanning tree weight = </translation>
    </message>
    <message>
        <source>Количество цветов = </source>
        <translation>Number of colours = </translation>
    </message>
    <message>
        <source>Максимальный поток = </source>
        <translation>Maximum flow = </translation>
    </message>
    <message>
        <source>Стоимость потока = </source>
        <translation>Flow cost = </translation>
    </message>
    <message>
        <source>Матрица весов дуг </source>
        <translation>Arc weight matrix </translation>
    </message>
    <message>
        <source>Матрица пропускных способностей</source>
        <translation>Capacity matrix</translation>
    </message>
    <message>
        <source>Матрица стоимостей дуг</source>
        <translation>Arc cost matrix</translation>
    </message>
    <message>
        <source>Матрица потоков по дугам</source>
        <translation>Arc flow matrix</translation>
    </message>
    <message>
        <source>Добро пожаловать!</source>
        <translation>Welcome!</translation>
    </message>
    <message>
        <source>Принять</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Готово</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Вперёд</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>&amp;Новый граф</source>
        <translation>&amp;New graph</translation>
    </message>
    <message>
        <source>Новый граф</source>
        <translation>New graph</translation>
    </message>
    <message>
        <source>&amp;Загрузить</source>
        <translation>&amp;Load</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>&amp;Последние файлы</source>
        <translation>&amp;Recent files</translation>
    </message>
    <message>
        <source>Последние файлы</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сохранить &amp;как...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <source>Сохранить как</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Зак&amp;рыть окно</source>
        <translation>&amp;Close window</translation>
    </message>
    <message>
        <source>Закрыть окно</source>
        <translation>Close window</translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation>Quit the program</translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Правка</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Изменить пропусные способности</source>
        <translation>Change capacities</translation>
    </message>
    <message>
        <source>Изменить пропускные способности</source>
        <translation>Change capacities</translation>
    </message>
    <message>
        <source>Изменить матрицу стоимостей</source>
        <translation>Change the cost matrix</translation>
    </message>
    <message>
        <source>Задать ориентацию</source>
        <translation>Set orientation</translation>
    </message>
    <message>
        <source>Убрать ориентацию</source>
        <translation>Remove orientation</translation>
    </message>
    <message>
        <source>Начать внешнее редактирование </source>
        <translation>Start picture editing</translation>
    </message>
    <message>
        <source>Начать внешнее редактирование</source>
        <translation>Start picture editing</translation>
    </message>
    <message>
        <source>Принять изменения</source>
        <translation>Accept changes</translation>
    </message>
    <message>
        <source>&amp;Алгоритмы</source>
        <translation>&amp;Algorithms</translation>
    </message>
    <message>
        <source>Алгоритмы</source>
        <translation>Algorithms</translation>
    </message>
    <message>
        <source>Дейкстра (путь min веса)</source>
        <translation>Dijkstra (shortest path)</translation>
    </message>
    <message>
        <source>Дейкстра</source>
        <translation>Dijkstra</translation>
    </message>
    <message>
        <source>Наименьший путь</source>
        <translation>Shortest path</translation>
    </message>
    <message>
        <source>Прим-Краскал (остов min веса)</source>
        <translation>Prim–Kruskal (minimum spanning tree)</translation>
    </message>
    <message>
        <source>Прим-Краскал</source>
        <translation>Prim–Kruskal</translation>
    </message>
    <message>
        <source>Наименьший остов</source>
        <translation>Minimum spanning tree</translation>
    </message>
    <message>
        <source>Минимальная Раскраска</source>
        <translation>Minimum Colouring</translation>
    </message>
    <message>
        <source>Минимальная раскраска</source>
        <translation>Minimum colouring</translation>
    </message>
    <message>
        <source>Форд-Фалкерсон (max поток)</source>
        <translation>Ford–Fulkerson (max flow)</translation>
    </message>
    <message>
        <source>Форд-Фалкерсон</source>
        <translation>Ford–Fulkerson</translation>
    </message>
    <message>
        <source>Max Поток</source>
        <translation>Max Flow</translation>
    </message>
    <message>
        <source>Басакер-Гоуэн (поток min стоимости)</source>
        <translation>Busacker–Gowen (min-cost flow)</translation>
    </message>
    <message>
        <source>Басакер-Гоуэн</source>
        <translation>Busacker–Gowen</translation>
    </message>
    <message>
        <source>Min Поток</source>
        <translation>Min-Cost Flow</translation>
    </message>
    <message>
        <source>Протокол</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Шаги последнего алгоритма</source>
        <translation>Steps of the last algorithm</translation>
    </message>
    <message>
        <source>&amp;Изображение</source>
        <translation>&amp;Image</translation>
    </message>
    <message>
        <source>Изображение</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Отобразить веь граф</source>
        <translation>Show the whole graph</translation>
    </message>
    <message>
        <source>Отобразить весь граф</source>
        <translation>Show the whole graph</translation>
    </message>
    <message>
        <source>Скопировать граф в буфер</source>
        <translation>Copy the graph to the clipboard</translation>
    </message>
    <message>
        <source>Скопировать матрицу в буфер</source>
        <translation>Copy the matrix to the clipboard</translation>
    </message>
    <message>
        <source>Печать изображения графа</source>
        <translation>Print the graph picture</translation>
    </message>
    <message>
        <source>Печать изображения матрицы</source>
        <translation>Print the matrix picture</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Перемещение вершины</source>
        <translation>Move Vertex</translation>
    </message>
    <message>
        <source>Новая дуга</source>
        <translation>New Arc</translation>
    </message>
    <message>
        <source>Новое ребро</source>
        <translation>New Edge</translation>
    </message>
    <message>
        <source>Разворот дуги</source>
        <translation>Reverse Arc</translation>
    </message>
    <message>
        <source>Удаление дуги</source>
        <translation>Delete Arc</translation>
    </message>
    <message>
        <source>Удаление ребра</source>
        <translation>Delete Edge</translation>
    </message>
    <message>
        <source>Изменение пропускных способностей</source>
        <translation>Change Capacities</translation>
    </message>
    <message>
        <source>Изменение стоимостей дуг</source>
        <translation>Change Arc Costs</translation>
    </message>
    <message>
        <source>Ориентация по умолчанию</source>
        <translation>Default Orientation</translation>
    </message>
    <message>
        <source>Рабочее окно</source>
        <translation>Work window</translation>
    </message>
    <message>
        <source>Изображение графа</source>
        <translation>Graph picture</translation>
    </message>
    <message>
        <source>Главное меню</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <source>Строка состояния</source>
        <translation>Status bar</translation>
    </message>
    <message>
        <source>Пустая панель</source>
        <translation>Empty panel</translation>
    </message>
    <message>
        <source>Панель вопроса</source>
        <translation>Question panel</translation>
    </message>
    <message>
        <source>Ответ</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Панель матрицы</source>
        <translation>Matrix panel</translation>
    </message>
    <message>
        <source>Матрица</source>
        <translation>Matrix</translation>
    </message>
    <message>
        <source>Значение ячейки матрицы</source>
        <translation>Matrix cell value</translation>
    </message>
    <message>
        <source>Строка %1, столбец %2</source>
        <translation>Row %1, column %2</translation>
    </message>
    <message>
        <source>Шаги алгоритма</source>
        <translation>Algorithm steps</translation>
    </message>
    <message>
        <source>Здесь появятся шаги алгоритма, запущенного из меню «Алгоритмы». После изменения графа протокол начинается заново.</source>
        <translation>The steps of an algorithm run from the “Algorithms” menu appear here. Once the graph changes, the protocol starts afresh.</translation>
    </message>
    <message>
        <source>Шаг %1 из %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>Скопировать протокол в буфер обмена</source>
        <translation>Copy the protocol to the clipboard</translation>
    </message>
    <message>
        <source>Дугомер. Рабочее окно</source>
        <translation>Dugomer. Work window</translation>
    </message>
    <message>
        <source>Дугомер. Окно №</source>
        <translation>Dugomer. Window #</translation>
    </message>
    <message>
        <source>Граф не ориентирован. Задать ориентацию по умолчанию?</source>
        <translation>The graph is undirected. Set the default orientation?</translation>
    </message>
    <message>
        <source>Сохранить изменения в файле 
</source>
        <translation>Save the changes to the file
</translation>
    </message>
    <message>
        <source>Файл </source>
        <translation>The file </translation>
    </message>
    <message>
        <source> уже существует. Заменить его?</source>
        <translation> already exists. Replace it?</translation>
    </message>
    <message>
        <source>Дугомер (</source>
        <translation>Dugomer (</translation>
    </message>
    <message>
        <source>Печать была прервана!</source>
        <translation>Printing was interrupted!</translation>
    </message>
    <message>
        <source>Экспорт изображения графа…</source>
        <translation>Export the graph picture…</translation>
    </message>
    <message>
        <source>Экспорт изображения графа</source>
        <translation>Export the graph picture</translation>
    </message>
    <message>
        <source>Экспорт изображения матрицы…</source>
        <translation>Export the matrix picture…</translation>
    </message>
    <message>
        <source>Экспорт изображения матрицы</source>
        <translation>Export the matrix picture</translation>
    </message>
    <message>
        <source>Печать графа с выбором принтера</source>
        <translation>Print the graph on a chosen printer</translation>
    </message>
    <message>
        <source>Предварительный просмотр печати…</source>
        <translation>Print preview…</translation>
    </message>
    <message>
        <source>Предварительный просмотр печати графа</source>
        <translation>Print preview of the graph</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Печать графа на выбранном принтере</source>
        <translation>Print the graph on the chosen printer</translation>
    </message>
    <message>
        <source>Печать матрицы с выбором принтера</source>
        <translation>Print the matrix on a chosen printer</translation>
    </message>
    <message>
        <source>Предварительный просмотр печати матрицы</source>
        <translation>Print preview of the matrix</translation>
    </message>
    <message>
        <source>Печать матрицы на выбранном принтере</source>
        <translation>Print the matrix on the chosen printer</translation>
    </message>
    <message>
        <source> «</source>
        <translation> “</translation>
    </message>
    <message>
        <source>»</source>
        <translation>”</translation>
    </message>
    <message>
        <source> ?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>&amp;Импорт графа…</source>
        <translation>&amp;Import graph…</translation>
    </message>
    <message>
        <source>Импорт графа</source>
        <translation>Import graph</translation>
    </message>
    <message>
        <source>Открыть граф из файла GraphML, DOT или CSV</source>
        <translation>Open a graph from a GraphML, DOT or CSV file</translation>
    </message>
    <message>
        <source>&amp;Экспорт графа…</source>
        <translation>&amp;Export graph…</translation>
    </message>
    <message>
        <source>Экспорт графа</source>
        <translation>Export graph</translation>
    </message>
    <message>
        <source>Записать граф в файл GraphML, DOT, CSV или рисунок TikZ</source>
        <translation>Save the graph as a GraphML, DOT or CSV file or a TikZ picture</translation>
    </message>
    <message>
        <source>Добавить &amp;вершину</source>
        <translation>Add &amp;vertex</translation>
    </message>
    <message>
        <source>Добавить вершину</source>
        <translation>Add vertex</translation>
    </message>
    <message>
        <source>Поставить новую вершину там, где указатель</source>
        <translation>Place a new vertex where the pointer is</translation>
    </message>
    <message>
        <source>Удалить верши&amp;ну</source>
        <translation>&amp;Remove vertex</translation>
    </message>
    <message>
        <source>Удалить вершину</source>
        <translation>Remove vertex</translation>
    </message>
    <message>
        <source>Удалить вершину под указателем вместе с её дугами</source>
        <translation>Remove the vertex under the pointer together with its arcs</translation>
    </message>
    <message>
        <source>Расставить по &amp;кругу</source>
        <translation>Arrange in a &amp;circle</translation>
    </message>
    <message>
        <source>Расставить по кругу</source>
        <translation>Arrange in a circle</translation>
    </message>
    <message>
        <source>Расставить вершины по кругу в порядке номеров</source>
        <translation>Place the vertices around a circle in the order of their numbers</translation>
    </message>
    <message>
        <source>Рас&amp;править граф</source>
        <translation>&amp;Force layout</translation>
    </message>
    <message>
        <source>Расправить граф</source>
        <translation>Force layout</translation>
    </message>
    <message>
        <source>Раздвинуть вершины, стянув концы дуг</source>
        <translation>Push the vertices apart while pulling the ends of each arc together</translation>
    </message>
    <message>
        <source>Новая вершина</source>
        <translation>New Vertex</translation>
    </message>
    <message>
        <source>Удаление вершины</source>
        <translation>Remove Vertex</translation>
    </message>
    <message>
        <source>Расстановка по кругу</source>
        <translation>Circle Layout</translation>
    </message>
    <message>
        <source>Расправление графа</source>
        <translation>Force Layout</translation>
    </message>
    <message>
        <source>Щёлкните, где поставить вершину</source>
        <translation>Click where the vertex should go</translation>
    </message>
    <message>
        <source>Щёлкните вершину, которую удалить</source>
        <translation>Click the vertex to remove</translation>
    </message>
    <message>
        <source>В графе уже 10 вершин: больше нельзя.</source>
        <translation>The graph already has 10 vertices: no more can be added.</translation>
    </message>
    <message>
        <source>Графы других программ</source>
        <translation>Graphs of other programs</translation>
    </message>
    <message>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Обход в ширину</source>
        <translation>Breadth-first search</translation>
    </message>
    <message>
        <source>Обход в глубину</source>
        <translation>Depth-first search</translation>
    </message>
    <message>
        <source>Компоненты связности</source>
        <translation>Connected components</translation>
    </message>
    <message>
        <source>Расстояния между всеми вершинами</source>
        <translation>Distances between all vertices</translation>
    </message>
    <message>
        <source>Эйлеров цикл или путь</source>
        <translation>Euler circuit or trail</translation>
    </message>
    <message>
        <source>Топологический порядок и критический путь</source>
        <translation>Topological order and critical path</translation>
    </message>
    <message>
        <source>Порядок обхода в ширину</source>
        <translation>The order of a breadth-first search</translation>
    </message>
    <message>
        <source>Порядок обхода в глубину</source>
        <translation>The order of a depth-first search</translation>
    </message>
    <message>
        <source>Компоненты связности графа</source>
        <translation>The connected components of the graph</translation>
    </message>
    <message>
        <source>Матрица расстояний</source>
        <translation>The matrix of distances</translation>
    </message>
    <message>
        <source>Путь по всем рёбрам по разу</source>
        <translation>A walk along every edge exactly once</translation>
    </message>
    <message>
        <source>Критический путь сетевого графика</source>
        <translation>The critical path of a project network</translation>
    </message>
    <message>
        <source>Начало и конец…</source>
        <translation>Source and sink…</translation>
    </message>
    <message>
        <source>Начало и конец</source>
        <translation>Source and sink</translation>
    </message>
    <message>
        <source>Начало и конец пути и потоков</source>
        <translation>Where the paths and flows start and end</translation>
    </message>
    <message>
        <source>Сделать началом</source>
        <translation>Make source</translation>
    </message>
    <message>
        <source>Сделать концом</source>
        <translation>Make sink</translation>
    </message>
    <message>
        <source>Вершина</source>
        <translation>Vertex</translation>
    </message>
    <message>
        <source>Начало и конец (два номера вершин через пробел):</source>
        <translation>Source and sink (two vertex numbers separated by a space):</translation>
    </message>
    <message>
        <source>Начало и конец — две разные вершины от 1 до %1</source>
        <translation>The source and sink must be two different vertices from 1 to %1</translation>
    </message>
    <message>
        <source>Начало — вершина %1, конец — вершина %2</source>
        <translation>Source: vertex %1, sink: vertex %2</translation>
    </message>
    <message>
        <source>Вершины начала или конца больше нет: начало и конец снова 1 и %1</source>
        <translation>The source or sink vertex is gone: the source and sink are 1 and %1 again</translation>
    </message>
    <message>
        <source>Другой граф: начало и конец — снова первая и последняя вершины</source>
        <translation>Another graph: the source and sink are the first and last vertices again</translation>
    </message>
    <message>
        <source>Пуск</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Показать шаги один за другим (пробел)</source>
        <translation>Show the steps one after another (Space)</translation>
    </message>
    <message>
        <source>Скорость показа</source>
        <translation>Playback speed</translation>
    </message>
    <message>
        <source>0,5 шага/с</source>
        <translation>0.5 steps/s</translation>
    </message>
    <message>
        <source>1 шаг/с</source>
        <translation>1 step/s</translation>
    </message>
    <message>
        <source>2 шага/с</source>
        <translation>2 steps/s</translation>
    </message>
    <message>
        <source>4 шага/с</source>
        <translation>4 steps/s</translation>
    </message>
    <message>
        <source>Тренажёр</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Кратчайший путь</source>
        <translation>Shortest path</translation>
    </message>
    <message>
        <source>Остов min веса</source>
        <translation>Minimum spanning tree</translation>
    </message>
    <message>
        <source>Раскраска</source>
        <translation>Colouring</translation>
    </message>
    <message>
        <source>Максимальный поток</source>
        <translation>Maximum flow</translation>
    </message>
    <message>
        <source>Щёлкните вершину, которая станет постоянной следующей.</source>
        <translation>Click the vertex that becomes permanent next.</translation>
    </message>
    <message>
        <source>Щёлкните два конца ребра, которое войдёт в остов следующим.</source>
        <translation>Click both ends of the edge that joins the tree next.</translation>
    </message>
    <message>
        <source>Первый конец — вершина %1; щёлкните второй.</source>
        <translation>The first end is vertex %1; click the second.</translation>
    </message>
    <message>
        <source>Выберите цвет вершины %1 в строке цветов.</source>
        <translation>Choose the colour of vertex %1 in the colour row.</translation>
    </message>
    <message>
        <source>Щёлкайте вершины увеличивающего пути от истока к стоку, затем «Путь готов»: %1</source>
        <translation>Click the vertices of an augmenting path from the source to the sink, then “Path done”: %1</translation>
    </message>
    <message>
        <source>Путь %1: сколько по нему пройдёт? Введите число и «Принять».</source>
        <translation>Path %1: how much will flow along it? Enter a number and press “Accept”.</translation>
    </message>
    <message>
        <source>Верно.</source>
        <translation>Correct.</translation>
    </message>
    <message>
        <source>Готово! </source>
        <translation>Done! </translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Путь готов</source>
        <translation>Path done</translation>
    </message>
    <message>
        <source>Количество по пути</source>
        <translation>Amount along the path</translation>
    </message>
    <message>
        <source>Строка цветов</source>
        <translation>Colour row</translation>
    </message>
    <message>
        <source>Шаги ученика</source>
        <translation>Student’s steps</translation>
    </message>
    <message>
        <source>вершина %1</source>
        <translation>vertex %1</translation>
    </message>
    <message>
        <source>ребро %1</source>
        <translation>edge %1</translation>
    </message>
    <message>
        <source>вершина %1 — %2</source>
        <translation>vertex %1: %2</translation>
    </message>
    <message>
        <source>путь %1, поток %2</source>
        <translation>path %1, flow %2</translation>
    </message>
    <message>
        <source>Экспорт шагов алгоритма…</source>
        <translation>Export algorithm steps…</translation>
    </message>
    <message>
        <source>Экспорт шагов алгоритма</source>
        <translation>Export algorithm steps</translation>
    </message>
    <message>
        <source>Каждый шаг последнего алгоритма картинкой: PDF или PNG и SVG</source>
        <translation>Each step of the last algorithm as a picture: PDF, or PNG and SVG</translation>
    </message>
    <message>
        <source>Сначала запустите алгоритм из меню «Алгоритмы».</source>
        <translation>First run an algorithm from the “Algorithms” menu.</translation>
    </message>
    <message>
        <source>Файл «</source>
        <translation>The file “</translation>
    </message>
    <message>
        <source>» прочитан с поправками:
</source>
        <translation>” was read with corrections:
</translation>
    </message>
    <message>
        <source>Пропускная способность</source>
        <translation>The capacity</translation>
    </message>
    <message>
        <source>Стоимость</source>
        <translation>The cost</translation>
    </message>
    <message>
        <source> в строке </source>
        <translation> in row </translation>
    </message>
    <message>
        <source>, столбце </source>
        <translation>, column </translation>
    </message>
    <message>
        <source> не принята: </source>
        <translation> was not accepted: </translation>
    </message>
    <message>
        <source>.
Стоимость — целое число от 0 до </source>
        <translation>.
A cost is a whole number from 0 to </translation>
    </message>
    <message>
        <source>; пустая ячейка — стоимость 0.</source>
        <translation>; an empty cell is a cost of 0.</translation>
    </message>
</context>
</TS>
