// The bus-position web service: its configuration per company, the enciphered
// request and the data-set answer read into the query buffer.

#include "ClsAplicacion.h"

#include "Desencrypt.h"
#include "Encrypt.h"
#include "platform/Mensajes.h"

namespace {

const QString kNoSePudoConsultarGPS = QStringLiteral("No se pudo realizar la consulta (SOAP)");


} // namespace

void ClsAplicacion::SOAPMostrarError(const QString& operacion, const QString& descripcion)
{
    Plataforma::MostrarMensaje(QStringLiteral("Ha ocurrido un error <") + operacion + QStringLiteral(" - ") + descripcion +
                      u'>');
}

QString ClsAplicacion::ReemplazarCadena(const QString& texto, const QString& buscar, const QString& reemplazo)
{
    if (buscar.isEmpty())
        return texto;
    return QString(texto).replace(buscar, reemplazo);
}

bool ClsAplicacion::SOAPGPSInitialize(const QString& Servidor, const QString& Base, std::uintptr_t hwnd,
                                      const QString& ClaveEncripcion, const QString&, const QString& Login,
                                      const QString& Password, QString& SOAPEP)
{
    m_configuracionGPS.clear();
    ClsAplicacion lateral(m_odbc);
    lateral.Login = Login;
    lateral.Password = Password;
    lateral.Servidor = Servidor;
    lateral.Base = Base;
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
            e.ClaveEP = Desencrypt::Desencriptar(ClaveEncripcion, lateral.Campo(QStringLiteral("GPSEP")));
            SOAPEP = e.ClaveEP;
            m_configuracionGPS << e;
            lateral.MoveNext();
        }
    }
    lateral.Disconnect();

    m_modoGPS = !m_configuracionGPS.isEmpty();
    m_clienteSoap.reset(m_modoGPS ? new Plataforma::ClienteSoap : nullptr);
    m_entradaClienteSoap = -1;
    return true;
}

std::optional<bool> ClsAplicacion::ConsultarGPS(const QString& Empresa, const QString& Chasis)
{
    if (!m_modoGPS)
        return std::nullopt;
    return CargarRespuestaGPS(Empresa, Chasis);
}

bool ClsAplicacion::CargarRespuestaGPS(const QString& empresa, const QString& chasis)
{
    if (!empresa.isEmpty()) {
        if (!SOAPExecuteGPSQuery(empresa, chasis))
            return false;
    } else {
        ++m_tablaGPS;
    }
    if (!SOAPPopulateFields() || !SOAPPopulateData())
        return false;
    m_resultado.SetFilaActual(m_resultado.Datos().Filas() > 0 ? 1 : 0);
    return true;
}

int ClsAplicacion::SOAPGPSCompanyIndex(const QString& empresa) const
{
    const QString buscada = empresa.toUpper();
    for (int i = 0; i < m_configuracionGPS.size(); ++i)
        if (m_configuracionGPS[i].Empresa == buscada)
            return i;
    return -1;
}

bool ClsAplicacion::SOAPExecuteGPSQuery(const QString& empresa, const QString& chasis)
{
    const int entrada = SOAPGPSCompanyIndex(empresa);
    if (entrada < 0)
        return false;
    QString guid = m_configuracionGPS[entrada].GUID;
    QString numero = chasis;
    const QString parametros = QStringLiteral("<Root><Params><CompanyGUI>") + ReemplazarDelimitadoresXML(guid) +
                               QStringLiteral("</CompanyGUI><Chassis>") + ReemplazarDelimitadoresXML(numero) +
                               QStringLiteral("</Chassis></Params></Root>");
    if (!SOAPExecuteGPSAction(QStringLiteral("GPS.ExecuteGPSQuery"), parametros, entrada)) {
        Plataforma::MostrarMensaje(kNoSePudoConsultarGPS);
        return false;
    }
    return SOAPIsResultOK();
}

bool ClsAplicacion::SOAPExecuteGPSAction(const QString& accion, const QString& parametros, int entrada)
{
    const EntradaGPS& e = m_configuracionGPS[entrada];
    const QString accionCifrada = Encrypt::Encriptar(e.ClaveEP, accion);
    const QString parametrosCifrados = Encrypt::Encriptar(e.ClaveEP, parametros);
    if (!m_clienteSoap) {
        SOAPMostrarError(QStringLiteral("SOAPExecuteQuery"), QStringLiteral("No hay cliente SOAP"));
        return false;
    }
    // Set up again for every other entry, so no company's request reaches
    // another company's service.
    if (m_entradaClienteSoap != entrada || m_clienteSoap->PreferredEncoding != e.PreferredEncoding) {
        m_entradaClienteSoap = -1;
        if (!m_clienteSoap->Inicializar(e.ServerURL, e.ServiceName)) {
            SOAPMostrarError(QStringLiteral("SOAPExecuteQuery"), m_clienteSoap->Error());
            return false;
        }
        m_clienteSoap->PreferredEncoding = e.PreferredEncoding;
        m_entradaClienteSoap = entrada;
    }
    m_clienteSoap->TiempoLimite = TiempoLimiteSOAP;
    QDomElement resultado;
    if (!m_clienteSoap->Llamar(QStringLiteral("Execute"), {accionCifrada, parametrosCifrados}, &resultado)) {
        SOAPMostrarError(QStringLiteral("SOAPExecuteQuery"), m_clienteSoap->Error());
        return false;
    }
    if (!m_respuestaGPS.Tomar(resultado)) {
        Plataforma::MostrarMensaje(kNoSePudoConsultarGPS);
        return false;
    }
    if (!SOAPPopulateTableNames())
        return false;
    m_tablaGPS = 0;
    return SOAPIsResultOK();
}

bool ClsAplicacion::SOAPPopulateTableNames()
{
    if (m_respuestaGPS.LeerNombresTablas())
        return true;
    SOAPMostrarError(QStringLiteral("SOAPPopulateTableNames"), m_respuestaGPS.Error());
    return false;
}

bool ClsAplicacion::SOAPIsResultOK()
{
    bool ok = false;
    if (m_respuestaGPS.ResultadoOk(&ok))
        return ok;
    SOAPMostrarError(QStringLiteral("SOAPIsResultOK"), m_respuestaGPS.Error());
    return false;
}

bool ClsAplicacion::SOAPPopulateFields()
{
    if (m_respuestaGPS.LeerCampos(m_tablaGPS))
        return true;
    SOAPMostrarError(QStringLiteral("SOAPPopulateFields"), m_respuestaGPS.Error());
    return false;
}

bool ClsAplicacion::SOAPPopulateData()
{
    QStringList columnas = m_resultado.Nombres();
    QList<QStringList> filas;
    if (!m_respuestaGPS.LeerDatos(m_tablaGPS, &columnas, &filas)) {
        SOAPMostrarError(QStringLiteral("SOAPPopulateData"), m_respuestaGPS.Error());
        return false;
    }
    QVector<ColumnaConsulta> descripcion;
    for (const QString& nombre : columnas) {
        const QString conBlancos = ReemplazarCadena(nombre, QStringLiteral("_x0020_"), QStringLiteral(" "));
        descripcion << ColumnaConsulta{ReemplazarCadena(conBlancos, QStringLiteral("_x00BA_"), QStringLiteral("º")), 0, 0};
    }
    m_resultado.Reiniciar(descripcion);
    MatrizTexto& datos = m_resultado.Datos();
    for (const QStringList& fila : filas) {
        datos.AgregarFila();
        for (int c = 1; c <= datos.Columnas(); ++c)
            datos.FijarValor(c, datos.Filas(), fila.value(c - 1));
    }
    return true;
}
