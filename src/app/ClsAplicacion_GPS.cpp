// The bus-position web service: its configuration per company, the enciphered
// request and the data-set answer read into the query buffer.

#include "ClsAplicacion.h"
#include "ClsAplicacion_Interno.h"

#include "Desencrypt.h"
#include "Encrypt.h"
#include "platform/Mensajes.h"

namespace ClsAplicacion_GPSInterno {
// Shown when the action fails and when the service's answer cannot be taken in.
const QString kNoSePudoConsultar = QStringLiteral("No se pudo realizar la consulta (SOAP)");
} // namespace ClsAplicacion_GPSInterno

void ClsAplicacion::Interno::SOAPMostrarError(const QString& operacion, const QString& descripcion)
{
    Plataforma::MostrarMensaje(QStringLiteral("Ha ocurrido un error <") + operacion + QStringLiteral(" - ") + descripcion +
                      u'>');
}

// Works on a copy and leaves the argument as it is. An empty search text would match at every
// position, so it is answered with the unchanged text.
QString ClsAplicacion::Interno::ReemplazarCadena(const QString& texto, const QString& buscar, const QString& reemplazo)
{
    if (buscar.isEmpty())
        return texto;
    return QString(texto).replace(buscar, reemplazo);
}

// Reads one entry per configuration row over a connection of its own. SOAPEP ends up with the key
// of the last row, or untouched when there are no rows. The result is true even if nothing was
// read; ModoGPS tells whether there is a configuration.
bool ClsAplicacion::SOAPGPSInitialize(const QString& Servidor, const QString& Base, std::uintptr_t hwnd,
                                      const QString& ClaveEncripcion, const QString&, const QString& Login,
                                      const QString& Password, QString& SOAPEP)
{
    // Cleared before connecting, so a second call does not add to the old list and a failed
    // connection leaves the GPS mode off.
    d->configuracionGPS.clear();
    // A second application object over the same driver layer: its login and its rows stay apart
    // from those of this object.
    ClsAplicacion lateral(d->odbc);
    lateral.Login = Login;
    lateral.Password = Password;
    lateral.Servidor = Servidor;
    lateral.Base = Base;
    // Reached through the session's data source and driver, as the main connection.
    lateral.FuenteODBC = FuenteODBC;
    lateral.DriverODBC = DriverODBC;
    QString conexion;
    lateral.Connect(hwnd, conexion);
    if (lateral.ConnectSuccess && lateral.ConsultarSQLPuro(Llamada::Exec(QStringLiteral("KUVNET_SOAPGPSConfiguration_Get")))) {
        for (int fila = 1; fila <= lateral.cantidad(); ++fila) {
            EntradaGPS e;
            e.Empresa = lateral.Campo(QStringLiteral("Empresa"));
            e.GUID = lateral.Campo(QStringLiteral("GUID"));
            e.ConfigurationType = lateral.Campo(QStringLiteral("ConfigurationType"));
            e.ServerURL = lateral.Campo(QStringLiteral("ServerURL"));
            e.ServiceName = lateral.Campo(QStringLiteral("ServiceName"));
            e.Port = lateral.Campo(QStringLiteral("Port"));
            e.PreferredEncoding = lateral.Campo(QStringLiteral("PreferredEncoding"));
            // The key is stored enciphered and kept deciphered per entry, because each company's
            // requests are enciphered with its own key.
            e.ClaveEP = Desencrypt::Desencriptar(ClaveEncripcion, lateral.Campo(QStringLiteral("GPSEP")));
            SOAPEP = e.ClaveEP;
            d->configuracionGPS << e;
            lateral.MoveNext();
        }
    }
    lateral.Disconnect();

    d->modoGPS = !d->configuracionGPS.isEmpty();
    // A new client has no service set up yet, so the index goes back to -1 along with it and the
    // next request initialises it.
    d->clienteSoap.reset(d->modoGPS ? new Plataforma::ClienteSoap : nullptr);
    d->entradaClienteSoap = -1;
    return true;
}

// An empty result means that the GPS mode is off, as opposed to false, which means that the query
// failed.
std::optional<bool> ClsAplicacion::ConsultarGPS(const QString& Empresa, const QString& Chasis)
{
    if (!d->modoGPS)
        return std::nullopt;
    return d->CargarRespuestaGPS(Empresa, Chasis);
}

bool ClsAplicacion::Interno::CargarRespuestaGPS(const QString& empresa, const QString& chasis)
{
    // A company sends a new request; an empty one moves on to the next table of the last answer
    // without calling the service. A call with a company reads table 0, and a following call with
    // an empty company reads table 1.
    if (!empresa.isEmpty()) {
        if (!SOAPExecuteGPSQuery(empresa, chasis))
            return false;
    } else {
        ++tablaGPS;
    }
    // If either step fails, the buffer keeps its earlier rows, since SOAPPopulateData replaces
    // them after a successful read.
    if (!SOAPPopulateFields() || !SOAPPopulateData())
        return false;
    // Row 0 stands for "no current row" when the table is empty.
    resultado.SetFilaActual(resultado.Datos().Filas() > 0 ? 1 : 0);
    return true;
}

int ClsAplicacion::Interno::SOAPGPSCompanyIndex(const QString& empresa) const
{
    // Only the searched name is put in capitals, so an entry is found when its Empresa is stored
    // in capitals.
    const QString buscada = empresa.toUpper();
    for (int i = 0; i < configuracionGPS.size(); ++i)
        if (configuracionGPS[i].Empresa == buscada)
            return i;
    return -1;
}

bool ClsAplicacion::Interno::SOAPExecuteGPSQuery(const QString& empresa, const QString& chasis)
{
    const int entrada = SOAPGPSCompanyIndex(empresa);
    // An unknown company ends here without a message and without a request.
    if (entrada < 0)
        return false;
    QString guid = configuracionGPS[entrada].GUID;
    QString numero = chasis;
    const QString parametros = QStringLiteral("<Root><Params><CompanyGUI>") + ReemplazarDelimitadoresXML(guid) +
                               QStringLiteral("</CompanyGUI><Chassis>") + ReemplazarDelimitadoresXML(numero) +
                               QStringLiteral("</Chassis></Params></Root>");
    if (!SOAPExecuteGPSAction(QStringLiteral("GPS.ExecuteGPSQuery"), parametros, entrada)) {
        Plataforma::MostrarMensaje(ClsAplicacion_GPSInterno::kNoSePudoConsultar);
        return false;
    }
    return SOAPIsResultOK();
}

// Carries one request from enciphering to a readable answer: set up the client, call, keep the
// answer in respuestaGPS, read its table names and check its result. The index must belong to
// configuracionGPS, because it is not checked here.
bool ClsAplicacion::Interno::SOAPExecuteGPSAction(const QString& accion, const QString& parametros, int entrada)
{
    const EntradaGPS& e = configuracionGPS[entrada];
    const QString accionCifrada = Encrypt::Encriptar(e.ClaveEP, accion);
    const QString parametrosCifrados = Encrypt::Encriptar(e.ClaveEP, parametros);
    if (!clienteSoap) {
        SOAPMostrarError(QStringLiteral("SOAPExecuteQuery"), QStringLiteral("No hay cliente SOAP"));
        return false;
    }
    // Set up again for every other entry, so no company's request reaches
    // another company's service.
    if (entradaClienteSoap != entrada || clienteSoap->PreferredEncoding != e.PreferredEncoding) {
        // Marked as not set up before trying. If Inicializar fails, the next request tries again
        // and does not take the half-prepared client for the previous entry's.
        entradaClienteSoap = -1;
        if (!clienteSoap->Inicializar(e.ServerURL, e.ServiceName)) {
            SOAPMostrarError(QStringLiteral("SOAPExecuteQuery"), clienteSoap->Error());
            return false;
        }
        clienteSoap->PreferredEncoding = e.PreferredEncoding;
        entradaClienteSoap = entrada;
    }
    // Set for each call, so a limit changed between requests takes effect without a new set-up.
    clienteSoap->TiempoLimite = q.TiempoLimiteSOAP;
    // This local hides the member of the same name; the query buffer is not touched here.
    QDomElement resultado;
    if (!clienteSoap->Llamar(QStringLiteral("Execute"), {accionCifrada, parametrosCifrados}, &resultado)) {
        SOAPMostrarError(QStringLiteral("SOAPExecuteQuery"), clienteSoap->Error());
        return false;
    }
    if (!respuestaGPS.Tomar(resultado)) {
        Plataforma::MostrarMensaje(ClsAplicacion_GPSInterno::kNoSePudoConsultar);
        return false;
    }
    if (!SOAPPopulateTableNames())
        return false;
    // Back to the first table, since paging through the previous answer may have left the counter
    // on a later one.
    tablaGPS = 0;
    return SOAPIsResultOK();
}

bool ClsAplicacion::Interno::SOAPPopulateTableNames()
{
    if (respuestaGPS.LeerNombresTablas())
        return true;
    SOAPMostrarError(QStringLiteral("SOAPPopulateTableNames"), respuestaGPS.Error());
    return false;
}

bool ClsAplicacion::Interno::SOAPIsResultOK()
{
    bool ok = false;
    // An answer that can be read but reports failure gives false without a message here; one that
    // cannot be read gives its error first.
    if (respuestaGPS.ResultadoOk(&ok))
        return ok;
    SOAPMostrarError(QStringLiteral("SOAPIsResultOK"), respuestaGPS.Error());
    return false;
}

bool ClsAplicacion::Interno::SOAPPopulateFields()
{
    if (respuestaGPS.LeerCampos(tablaGPS))
        return true;
    SOAPMostrarError(QStringLiteral("SOAPPopulateFields"), respuestaGPS.Error());
    return false;
}

bool ClsAplicacion::Interno::SOAPPopulateData()
{
    // LeerDatos gets the present column names by pointer, and the list as it stands after the call
    // names the new columns.
    QStringList columnas = resultado.Nombres();
    QList<QStringList> filas;
    if (!respuestaGPS.LeerDatos(tablaGPS, &columnas, &filas)) {
        SOAPMostrarError(QStringLiteral("SOAPPopulateData"), respuestaGPS.Error());
        return false;
    }
    QVector<ColumnaConsulta> descripcion;
    for (const QString& nombre : columnas) {
        // XML names cannot hold a blank, so it arrives escaped: "Nro_x0020_Coche" becomes "Nro
        // Coche" and "N_x00BA_" becomes "Nº". Other escapes stay as they are. Without this step
        // Campo would not find the columns by their real names.
        const QString conBlancos = ReemplazarCadena(nombre, QStringLiteral("_x0020_"), QStringLiteral(" "));
        descripcion << ColumnaConsulta{ReemplazarCadena(conBlancos, QStringLiteral("_x00BA_"), QStringLiteral("º")), 0, 0};
    }
    resultado.Reiniciar(descripcion);
    MatrizTexto& datos = resultado.Datos();
    for (const QStringList& fila : filas) {
        datos.AgregarFila();
        // A row with fewer values than columns is filled up with empty texts, because value()
        // gives one beyond the end of the list.
        for (int c = 1; c <= datos.Columnas(); ++c)
            datos.FijarValor(c, datos.Filas(), fila.value(c - 1));
    }
    return true;
}

bool ClsAplicacion::ModoGPS() const { return d->modoGPS; }

// A reference to the live list, which the next SOAPGPSInitialize clears and fills again.
const QList<ClsAplicacion::EntradaGPS>& ClsAplicacion::ConfiguracionGPS() const { return d->configuracionGPS; }
