-- The study database: nine tables. Every value is text except the two colour
-- settings of Settings1 (0xRRGGBB as an integer). Row keys are assigned by the engine;
-- rows come back in insertion (rowid) order.

CREATE TABLE Questions (
  ID INTEGER PRIMARY KEY,
  Question TEXT, A TEXT, B TEXT, C TEXT, D TEXT, Answer TEXT,
  Chapter TEXT, QNUM TEXT, Call TEXT, FF TEXT, Memo TEXT, Teach TEXT,
  Picture TEXT, Video TEXT,
  X TEXT, Elephant TEXT, E TEXT, Snoop TEXT, Remember TEXT, XX TEXT,
  picbox TEXT, Photo TEXT, D_Strip1 TEXT
);

CREATE TABLE Chapters (
  ID INTEGER PRIMARY KEY,
  Chapter TEXT, Line TEXT, Minutes TEXT, Hours TEXT
);

CREATE TABLE Remember (
  Chapter TEXT, Date TEXT, Score TEXT
);

CREATE TABLE Settings1 (
  ID INTEGER PRIMARY KEY,
  fontmain TEXT, fontbold TEXT, fontItal TEXT,
  fontColor INTEGER, backcolor INTEGER,
  balloon TEXT, skin TEXT, Images TEXT, state TEXT, Call TEXT,
  Correct TEXT, Incorrect TEXT, Score TEXT, Count TEXT, Total TEXT, Chapter TEXT,
  Date1 TEXT, Time1 TEXT, User TEXT, First TEXT
);

CREATE TABLE Recall (
  ID INTEGER PRIMARY KEY,
  Count TEXT, Chapter TEXT, Time TEXT,
  Correct TEXT, Incorrect TEXT, Score TEXT, QNUM TEXT, Call TEXT
);

CREATE TABLE Clone (
  ID INTEGER PRIMARY KEY,
  Date TEXT, Time TEXT, Question TEXT, Answer TEXT, QNUM TEXT,
  A TEXT, B TEXT, C TEXT, D TEXT, Chapter TEXT, Picture TEXT, Call TEXT,
  E TEXT, picbox TEXT, X TEXT, Memo TEXT, Page TEXT, FF TEXT, Elephant TEXT,
  Snoop TEXT, Clone TEXT, Right TEXT, Wrong TEXT, Bookmark TEXT, Total TEXT,
  Score TEXT, D_Strip1 TEXT, Video TEXT, Teach TEXT, Remember TEXT, XX TEXT,
  MarkLast TEXT
);

CREATE TABLE Mark (
  ID INTEGER PRIMARY KEY,
  Key TEXT, XX TEXT
);

CREATE TABLE Terms (
  ID INTEGER PRIMARY KEY,
  terms TEXT, def TEXT, chapter TEXT, Line TEXT
);

CREATE TABLE Vocab (
  ID INTEGER PRIMARY KEY,
  Terms TEXT, Def TEXT, Extra TEXT
);
