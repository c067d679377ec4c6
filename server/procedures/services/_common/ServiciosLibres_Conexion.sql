-- Reads and sets @Conexion: the number of this connection's free-seat chart,
-- taken from the session's code, so that the window knows it without writing.
SELECT 1 +
       (instr('0123456789abcdef', lower(substr(sesion(), 1, 1))) - 1) * 16777216 +
       (instr('0123456789abcdef', lower(substr(sesion(), 2, 1))) - 1) * 1048576 +
       (instr('0123456789abcdef', lower(substr(sesion(), 3, 1))) - 1) * 65536 +
       (instr('0123456789abcdef', lower(substr(sesion(), 4, 1))) - 1) * 4096 +
       (instr('0123456789abcdef', lower(substr(sesion(), 5, 1))) - 1) * 256 +
       (instr('0123456789abcdef', lower(substr(sesion(), 6, 1))) - 1) * 16 +
       (instr('0123456789abcdef', lower(substr(sesion(), 7, 1))) - 1) * 1 AS "@Conexion";
