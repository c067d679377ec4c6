-- What the assignment diagrams read of each service: its key, its ends, its
-- bus and how each crew role is covered. A role held by stage crew reads as
-- the one person who holds every stage, "TramosC" when the stages are all
-- covered by more than one, "TramosI" when some stage has nobody; a role
-- without stage crew reads as the service's own crew column (blank: nobody).

CREATE VIEW ServiciosTramosRoles AS
SELECT t.ServicioId, t.Rol, count(DISTINCT t.Orden) AS Tramos, count(DISTINCT t.Legajo) AS Personas,
       min(t.Legajo) AS Legajo, min(t.Empresa) AS Empresa
  FROM ServiciosTramosPersonal t
 GROUP BY t.ServicioId, t.Rol;

CREATE VIEW DiagramaServicios AS
SELECT s.ServicioId, s.Empresa, s.Servicio, s.Fecha, coalesce(s.Llegada, s.Fecha) AS Llegada, s.Estado,
       s.Empresa || s.Servicio || strftime('%d/%m/%Y %H:%M', s.Fecha) AS Clave,
       CASE WHEN r1.Rol IS NULL THEN coalesce(CAST(s.Chofer1 AS TEXT), '')
            WHEN r1.Tramos < k.Tramos THEN 'TramosI' WHEN r1.Personas > 1 THEN 'TramosC'
            ELSE CAST(r1.Legajo AS TEXT) END AS Chofer1,
       CASE WHEN r2.Rol IS NULL THEN coalesce(CAST(s.Chofer2 AS TEXT), '')
            WHEN r2.Tramos < k.Tramos THEN 'TramosI' WHEN r2.Personas > 1 THEN 'TramosC'
            ELSE CAST(r2.Legajo AS TEXT) END AS Chofer2,
       CASE WHEN ra.Rol IS NULL THEN coalesce(CAST(s.Azafata AS TEXT), '')
            WHEN ra.Tramos < k.Tramos THEN 'TramosI' WHEN ra.Personas > 1 THEN 'TramosC'
            ELSE CAST(ra.Legajo AS TEXT) END AS Azafata,
       CASE WHEN r1.Rol IS NULL THEN coalesce(s.EmpresaChofer1, '') WHEN r1.Tramos < k.Tramos OR r1.Personas > 1 THEN ''
            ELSE r1.Empresa END AS EmpresaChofer1,
       CASE WHEN r2.Rol IS NULL THEN coalesce(s.EmpresaChofer2, '') WHEN r2.Tramos < k.Tramos OR r2.Personas > 1 THEN ''
            ELSE r2.Empresa END AS EmpresaChofer2,
       CASE WHEN ra.Rol IS NULL THEN coalesce(s.EmpresaAzafata, '') WHEN ra.Tramos < k.Tramos OR ra.Personas > 1 THEN ''
            ELSE ra.Empresa END AS EmpresaAzafata,
       coalesce(u.Chasis, '') AS Chasis, u.Empresa AS EmpresaInterno, s.Interno,
       CASE WHEN s.LlevaAzafata = 1 THEN '1' ELSE '0' END AS LlevaAzafata,
       CASE WHEN s.Estado IN ('FL', 'SE') THEN '1' ELSE '0' END AS Fuera,
       CASE WHEN s.Estado = 'VL' THEN '1' ELSE '0' END AS VacioLinea,
       CASE WHEN s.Recorrido IS NULL THEN s.FueraLineaOrigen
            ELSE coalesce((SELECT coalesce(p.Abreviatura, p.Descripcion) FROM RecorridosParadas rp JOIN Paradas p ON p.Parada = rp.Parada
                            WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden LIMIT 1), '') END AS Origen,
       CASE WHEN s.Recorrido IS NULL THEN s.FueraLineaDestino
            ELSE coalesce((SELECT coalesce(p.Abreviatura, p.Descripcion) FROM RecorridosParadas rp JOIN Paradas p ON p.Parada = rp.Parada
                            WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden DESC LIMIT 1), '') END AS Destino
  FROM Servicios s
  LEFT JOIN (SELECT Recorrido, count(*) - 1 AS Tramos FROM RecorridosParadas GROUP BY Recorrido) k ON k.Recorrido = s.Recorrido
  LEFT JOIN ServiciosTramosRoles r1 ON r1.ServicioId = s.ServicioId AND r1.Rol = 'C1'
  LEFT JOIN ServiciosTramosRoles r2 ON r2.ServicioId = s.ServicioId AND r2.Rol = 'C2'
  LEFT JOIN ServiciosTramosRoles ra ON ra.ServicioId = s.ServicioId AND ra.Rol = 'AZ'
  LEFT JOIN Internos u ON u.Empresa = coalesce(s.EmpresaInterno, s.Empresa) AND u.Interno = s.Interno;
