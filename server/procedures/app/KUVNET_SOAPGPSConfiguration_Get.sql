-- KUVNET_SOAPGPSConfiguration_Get()
SELECT Empresa, GUID, ConfigurationType, ServerURL, ServiceName, Port, PreferredEncoding, GPSEP
  FROM ConfiguracionGPS
 ORDER BY Orden;
