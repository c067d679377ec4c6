-- Servicios_PasajerosInt_Grilla10(@Empresa, @Servicio, @Fecha, @Agencia)
-- The international passengers of a service by ticket, with their identity
-- key and whether they are pre-boarded.
@include passengers/_common/FueraLinea_Clave.sql;
SELECT p.Boleto AS "Boleto::varchar(12)", CAST(p.Butaca AS TEXT) AS "Butaca::varchar(4)", p.Nombre AS "Nombre::varchar(60)",
       p.TipoDoc AS "TipoDoc::varchar(3)", p.NroDoc AS "NroDoc::varchar(20)", p.Prebase AS "Prebase::char(1)",
       CAST(p.Identidad AS TEXT) AS "Identidad::varchar(10)"
  FROM ServiciosPasajerosInt p WHERE p.ServicioId = @ServicioId ORDER BY p.Butaca, p.Boleto;
