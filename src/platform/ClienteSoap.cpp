#include "ClienteSoap.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringEncoder>
#include <QTimer>
#include <QXmlStreamWriter>

namespace Plataforma {

namespace {
namespace ClienteSoapInterno {

const QString kWsdl = QStringLiteral("http://schemas.xmlsoap.org/wsdl/");
const QString kWsdlSoap = QStringLiteral("http://schemas.xmlsoap.org/wsdl/soap/");
const QString kEsquema = QStringLiteral("http://www.w3.org/2001/XMLSchema");
const QString kSobreSoap = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

QList<QDomElement> Hijos(const QDomElement& padre, const QString& espacio, const QString& nombre)
{
    QList<QDomElement> hijos;
    for (QDomElement e = padre.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (e.namespaceURI() == espacio && e.localName() == nombre)
            hijos << e;
    return hijos;
}

QDomElement Hijo(const QDomElement& padre, const QString& espacio, const QString& nombre,
                 const QString& llamado = QString())
{
    for (const QDomElement& e : Hijos(padre, espacio, nombre))
        if (llamado.isNull() || e.attribute(QStringLiteral("name")) == llamado)
            return e;
    return {};
}

// "tns:Execute" -> "Execute"
QString NombreLocal(const QString& nombreCalificado)
{
    return nombreCalificado.mid(nombreCalificado.indexOf(u':') + 1);
}

bool DireccionWeb(const QUrl& url)
{
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty();
}

// The element names of a complex type's sequence, in order.
QStringList ElementosDeSecuencia(const QDomElement& tipo)
{
    QStringList nombres;
    const QDomElement secuencia = Hijo(tipo, kEsquema, QStringLiteral("sequence"));
    for (const QDomElement& e : Hijos(secuencia, kEsquema, QStringLiteral("element")))
        nombres << e.attribute(QStringLiteral("name"));
    return nombres;
}

} // namespace ClienteSoapInterno
} // namespace

ClienteSoap::ClienteSoap() : m_red(new QNetworkAccessManager) {}

ClienteSoap::~ClienteSoap() { delete m_red; }

bool ClienteSoap::Fallar(const QString& texto)
{
    m_error = texto;
    return false;
}

bool ClienteSoap::Pedir(const QUrl& url, const QByteArray& cuerpo, const QByteArray& accion, QByteArray* respuesta,
                        int* estado)
{
    QNetworkRequest pedido(url);
    QNetworkReply* respuestaRed = nullptr;
    if (cuerpo.isEmpty()) {
        respuestaRed = m_red->get(pedido);
    } else {
        const bool utf16 = PreferredEncoding.compare(u"UTF-16", Qt::CaseInsensitive) == 0;
        pedido.setHeader(QNetworkRequest::ContentTypeHeader,
                         utf16 ? QByteArray("text/xml; charset=utf-16") : QByteArray("text/xml; charset=utf-8"));
        pedido.setRawHeader("SOAPAction", '"' + accion + '"');
        respuestaRed = m_red->post(pedido, cuerpo);
    }
    QEventLoop lazo;
    QTimer limite;
    limite.setSingleShot(true);
    bool agotado = false;
    QObject::connect(&limite, &QTimer::timeout, &lazo, [&] {
        agotado = true;
        respuestaRed->abort();
    });
    QObject::connect(respuestaRed, &QNetworkReply::finished, &lazo, &QEventLoop::quit);
    limite.start(TiempoLimite);
    if (!respuestaRed->isFinished())
        lazo.exec(QEventLoop::ExcludeUserInputEvents);
    limite.stop();
    respuestaRed->deleteLater();
    if (agotado)
        return Fallar(QStringLiteral("Se agotó el tiempo de espera de %1 (%2 ms)").arg(url.toString()).arg(TiempoLimite));
    *estado = respuestaRed->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (respuestaRed->error() != QNetworkReply::NoError && *estado == 0)
        return Fallar(respuestaRed->errorString());
    *respuesta = respuestaRed->readAll();
    return true;
}

bool ClienteSoap::Inicializar(const QString& direccion, const QString& servicio, const QString& puerto)
{
    using namespace ClienteSoapInterno;
    m_destino.clear();
    m_operaciones.clear();
    const QUrl url(direccion.trimmed());
    if (!DireccionWeb(url))
        return Fallar(QStringLiteral("Dirección de servicio no válida: %1").arg(direccion));
    QByteArray texto;
    int estado = 0;
    if (!Pedir(url, {}, {}, &texto, &estado))
        return false;
    if (estado != 200)
        return Fallar(QStringLiteral("No se pudo leer la descripción del servicio (HTTP %1)").arg(estado));
    QDomDocument wsdl;
    QString problema;
    if (!wsdl.setContent(texto, true, &problema))
        return Fallar(QStringLiteral("La descripción del servicio no se puede leer: %1").arg(problema));
    return LeerDescripcion(wsdl, servicio, puerto);
}

bool ClienteSoap::LeerDescripcion(const QDomDocument& wsdl, const QString& servicio, const QString& puerto)
{
    using namespace ClienteSoapInterno;
    const QDomElement definiciones = wsdl.documentElement();
    if (definiciones.namespaceURI() != kWsdl || definiciones.localName() != u"definitions")
        return Fallar(QStringLiteral("La descripción del servicio no es WSDL"));
    const QString espacioServicio = definiciones.attribute(QStringLiteral("targetNamespace"));

    const QDomElement elServicio = Hijo(definiciones, kWsdl, QStringLiteral("service"), servicio);
    if (elServicio.isNull())
        return Fallar(QStringLiteral("El servicio %1 no está en la descripción").arg(servicio));
    QDomElement elPuerto;
    for (const QDomElement& p : Hijos(elServicio, kWsdl, QStringLiteral("port"))) {
        const bool nombrado = puerto.isEmpty() || p.attribute(QStringLiteral("name")) == puerto;
        if (nombrado && !Hijo(p, kWsdlSoap, QStringLiteral("address")).isNull()) {
            elPuerto = p;
            break;
        }
    }
    if (elPuerto.isNull())
        return Fallar(QStringLiteral("El servicio %1 no tiene un puerto SOAP %2").arg(servicio, puerto));
    const QUrl destino(Hijo(elPuerto, kWsdlSoap, QStringLiteral("address")).attribute(QStringLiteral("location")));
    if (!DireccionWeb(destino))
        return Fallar(QStringLiteral("Dirección de servicio no válida: %1").arg(destino.toString()));

    const QDomElement enlace = Hijo(definiciones, kWsdl, QStringLiteral("binding"),
                                    NombreLocal(elPuerto.attribute(QStringLiteral("binding"))));
    const QDomElement tipoPuerto = Hijo(definiciones, kWsdl, QStringLiteral("portType"),
                                        NombreLocal(enlace.attribute(QStringLiteral("type"))));
    if (enlace.isNull() || tipoPuerto.isNull())
        return Fallar(QStringLiteral("La descripción del servicio está incompleta"));
    const QString estilo = Hijo(enlace, kWsdlSoap, QStringLiteral("binding"))
                           .attribute(QStringLiteral("style"), QStringLiteral("document"));
    QList<QDomElement> esquemas;
    for (const QDomElement& tipos : Hijos(definiciones, kWsdl, QStringLiteral("types")))
        esquemas << Hijos(tipos, kEsquema, QStringLiteral("schema"));

    for (const QDomElement& op : Hijos(enlace, kWsdl, QStringLiteral("operation"))) {
        const QString nombre = op.attribute(QStringLiteral("name"));
        const QDomElement opSoap = Hijo(op, kWsdlSoap, QStringLiteral("operation"));
        Operacion o;
        o.accion = opSoap.attribute(QStringLiteral("soapAction"));
        o.rpc = opSoap.attribute(QStringLiteral("style"), estilo) == u"rpc";
        const QDomElement cuerpo = Hijo(Hijo(op, kWsdl, QStringLiteral("input")), kWsdlSoap, QStringLiteral("body"));
        const QDomElement entrada = Hijo(Hijo(tipoPuerto, kWsdl, QStringLiteral("operation"), nombre), kWsdl,
                                         QStringLiteral("input"));
        const QDomElement mensaje = Hijo(definiciones, kWsdl, QStringLiteral("message"),
                                         NombreLocal(entrada.attribute(QStringLiteral("message"))));
        const QList<QDomElement> partes = Hijos(mensaje, kWsdl, QStringLiteral("part"));
        if (o.rpc) {
            o.espacio = cuerpo.attribute(QStringLiteral("namespace"), espacioServicio);
            o.calificados = false;
            for (const QDomElement& parte : partes)
                o.parametros << parte.attribute(QStringLiteral("name"));
        } else {
            // Document style: the one part is the wrapper element named in the schema.
            const QString elemento = NombreLocal(partes.value(0).attribute(QStringLiteral("element")));
            for (const QDomElement& esquema : esquemas) {
                const QDomElement e = Hijo(esquema, kEsquema, QStringLiteral("element"), elemento);
                if (e.isNull())
                    continue;
                o.espacio = esquema.attribute(QStringLiteral("targetNamespace"), espacioServicio);
                o.calificados = esquema.attribute(QStringLiteral("elementFormDefault")) == u"qualified";
                QDomElement tipo = Hijo(e, kEsquema, QStringLiteral("complexType"));
                if (tipo.isNull())
                    tipo = Hijo(esquema, kEsquema, QStringLiteral("complexType"),
                                NombreLocal(e.attribute(QStringLiteral("type"))));
                o.parametros = ElementosDeSecuencia(tipo);
                break;
            }
        }
        m_operaciones.insert(nombre, o);
    }
    m_destino = destino;
    return true;
}

QByteArray ClienteSoap::Sobre(const Operacion& op, const QString& nombre, const QStringList& argumentos) const
{
    using namespace ClienteSoapInterno;
    QString texto;
    QXmlStreamWriter x(&texto);
    x.writeStartElement(QStringLiteral("soap:Envelope"));
    x.writeNamespace(kSobreSoap, QStringLiteral("soap"));
    x.writeStartElement(kSobreSoap, QStringLiteral("Body"));
    if (op.calificados) {
        x.writeDefaultNamespace(op.espacio);
        x.writeStartElement(op.espacio, nombre);
    } else {
        x.writeNamespace(op.espacio, QStringLiteral("m"));
        x.writeStartElement(op.espacio, nombre);
    }
    for (int i = 0; i < argumentos.size(); ++i)
        x.writeTextElement(op.calificados ? op.espacio : QString(), op.parametros[i], argumentos[i]);
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndElement();
    const bool utf16 = PreferredEncoding.compare(u"UTF-16", Qt::CaseInsensitive) == 0;
    texto.prepend(utf16 ? QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-16\"?>")
                        : QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
    if (!utf16)
        return texto.toUtf8();
    QStringEncoder codificador(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    return codificador.encode(texto);
}

bool ClienteSoap::Llamar(const QString& operacion, const QStringList& argumentos, QDomElement* resultado)
{
    using namespace ClienteSoapInterno;
    if (!Inicializado())
        return Fallar(QStringLiteral("El cliente SOAP no está inicializado"));
    const auto it = m_operaciones.constFind(operacion);
    if (it == m_operaciones.cend())
        return Fallar(QStringLiteral("El servicio no tiene la operación %1").arg(operacion));
    if (argumentos.size() > it->parametros.size())
        return Fallar(QStringLiteral("La operación %1 recibe %2 argumentos").arg(operacion).arg(it->parametros.size()));

    QByteArray texto;
    int estado = 0;
    if (!Pedir(m_destino, Sobre(*it, operacion, argumentos), it->accion.toUtf8(), &texto, &estado))
        return false;
    m_respuesta.clear();
    QString problema;
    if (!m_respuesta.setContent(texto, true, &problema)) {
        if (estado != 200)
            return Fallar(QStringLiteral("El servicio respondió HTTP %1").arg(estado));
        return Fallar(QStringLiteral("La respuesta del servicio no se puede leer: %1").arg(problema));
    }
    const QDomElement cuerpo = Hijo(m_respuesta.documentElement(), kSobreSoap, QStringLiteral("Body"));
    const QDomElement envoltorio = cuerpo.firstChildElement();
    if (envoltorio.namespaceURI() == kSobreSoap && envoltorio.localName() == u"Fault") {
        const QString falla = envoltorio.firstChildElement(QStringLiteral("faultstring")).text();
        return Fallar(falla.isEmpty() ? QStringLiteral("El servicio respondió con una falla") : falla);
    }
    if (estado != 200)
        return Fallar(QStringLiteral("El servicio respondió HTTP %1").arg(estado));
    const QDomElement elResultado = envoltorio.firstChildElement();
    if (elResultado.isNull())
        return Fallar(QStringLiteral("La respuesta del servicio no trae resultado"));
    *resultado = elResultado;
    return true;
}

} // namespace Plataforma
