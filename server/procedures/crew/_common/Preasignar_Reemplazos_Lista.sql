-- The pre-assignments of other people listed in PreasignacionesReemplazadas,
-- one line each: departure, role, file number, name, stops and who booked
-- it, e.g. "05/03/2027 22:00 Conductor 1: 1073 - Pérez, Juan, de Retiro a
-- Córdoba (reservó SUPERV)".
SELECT coalesce((SELECT group_concat(Linea, char(10)) FROM (
           SELECT strftime('%d/%m/%Y %H:%M', p.Fecha) || ' ' || p.Categoria || ': ' || p.Legajo || ' - ' || p.Nombre
                  || ', de ' || coalesce(p.ParadaDesde, '') || ' a ' || coalesce(p.ParadaHasta, '')
                  || ' (reservó ' || p.AltaUsuario || ')' AS Linea
             FROM PreasignacionesReemplazadas r JOIN PreasignacionesPersonal p ON p.PreasignadoId = r.PreasignadoId
            WHERE r.Propia = 0
            ORDER BY p.Fecha, p.Rol, p.PreasignadoId)), '') AS "@Reemplazadas";
