-- The editor generation a model was made with (2 and 3: the older editors,
-- which the planning board still opens for their models; 4: the current one).
ALTER TABLE Modelos ADD COLUMN Generacion INT NOT NULL DEFAULT 4 CHECK (Generacion IN (2, 3, 4));
