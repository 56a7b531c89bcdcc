<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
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
</context>
</TS>
