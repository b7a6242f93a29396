-- The rows every study database starts with: the settings row, the Recall settings
-- row and the positional marks 1..20000.

INSERT INTO Settings1 (fontmain, fontbold, fontItal, fontColor, backcolor, balloon, skin,
                       state, Correct, Incorrect, Score, Count, Total, Chapter, Date1, Time1,
                       User, First)
VALUES ('System', '0', '10', 0, 0, '00:00', 'Larkspoint 1',
        'Use Answer Button', '0', '0', '0', '0', '1', 'All', '', '',
        'Student', 'New');

INSERT INTO Recall (Count, Chapter) VALUES ('Normal', 'New Student');

WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000)
INSERT INTO Mark (ID, XX) SELECT i, '' FROM n;
