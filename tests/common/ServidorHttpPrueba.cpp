#include "ServidorHttpPrueba.h"

#include <QTcpSocket>

namespace Pruebas {

ServidorHttpPrueba::ServidorHttpPrueba()
{
    m_servidor.listen(QHostAddress::LocalHost);
    connect(&m_servidor, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_servidor.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Leer(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                m_recibido.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

QUrl ServidorHttpPrueba::Url(const QString& ruta) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_servidor.serverPort()).arg(ruta));
}

QList<ServidorHttpPrueba::Pedido> ServidorHttpPrueba::Envios() const
{
    QList<Pedido> envios;
    for (const Pedido& p : m_pedidos)
        if (p.metodo == "POST")
            envios << p;
    return envios;
}

void ServidorHttpPrueba::Leer(QTcpSocket* socket)
{
    QByteArray& datos = m_recibido[socket];
    datos += socket->readAll();
    const qsizetype finCabeceras = datos.indexOf("\r\n\r\n");
    if (finCabeceras < 0)
        return;
    Pedido pedido;
    const QList<QByteArray> lineas = datos.left(finCabeceras).split('\n');
    const QList<QByteArray> primera = lineas.value(0).trimmed().split(' ');
    pedido.metodo = primera.value(0);
    pedido.ruta = primera.value(1);
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        const qsizetype dos = lineas[i].indexOf(':');
        if (dos > 0)
            pedido.cabeceras.insert(lineas[i].left(dos).trimmed().toLower(), lineas[i].mid(dos + 1).trimmed());
    }
    const qsizetype largo = pedido.cabeceras.value("content-length", "0").toLongLong();
    if (datos.size() < finCabeceras + 4 + largo)
        return;
    pedido.cuerpo = datos.mid(finCabeceras + 4, largo);
    datos.clear();
    m_pedidos << pedido;

    Respuesta respuesta;
    if (pedido.metodo == "GET") {
        const auto it = m_paginas.constFind(pedido.ruta);
        respuesta = it != m_paginas.cend() ? Respuesta{200, *it, false} : Respuesta{404, "no encontrada", false};
    } else if (!m_respuestas.isEmpty()) {
        respuesta = m_respuestas.dequeue();
    } else {
        respuesta = Respuesta{500, "sin respuesta grabada", false};
    }
    if (respuesta.silencio)
        return;
    QByteArray texto = "HTTP/1.1 " + QByteArray::number(respuesta.estado) + " Respuesta\r\n"
                       "Content-Type: text/xml; charset=utf-8\r\n"
                       "Content-Length: " + QByteArray::number(respuesta.cuerpo.size()) + "\r\n"
                       "Connection: close\r\n\r\n" + respuesta.cuerpo;
    socket->write(texto);
    socket->disconnectFromHost();
}

QByteArray WsdlPrueba(const QUrl& destino, bool rpc)
{
    const QByteArray estilo = rpc ? "rpc" : "document";
    const QByteArray mensaje = rpc ? R"(<wsdl:message name="ExecuteSoapIn">
    <wsdl:part name="Accion" type="s:string"/><wsdl:part name="Parametros" type="s:string"/>
  </wsdl:message>)" : R"(<wsdl:message name="ExecuteSoapIn"><wsdl:part name="parameters" element="tns:Execute"/></wsdl:message>)";
    const QByteArray cuerpo = rpc ? R"(<soap:body use="literal" namespace="urn:prueba-rpc"/>)" : R"(<soap:body use="literal"/>)";
    return R"(<?xml version="1.0" encoding="utf-8"?>
<wsdl:definitions xmlns:wsdl="http://schemas.xmlsoap.org/wsdl/" xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap/"
    xmlns:s="http://www.w3.org/2001/XMLSchema" xmlns:tns="http://tempuri.org/" targetNamespace="http://tempuri.org/">
  <wsdl:types>
    <s:schema elementFormDefault="qualified" targetNamespace="http://tempuri.org/">
      <s:element name="Execute"><s:complexType><s:sequence>
        <s:element minOccurs="0" maxOccurs="1" name="Accion" type="s:string"/>
        <s:element minOccurs="0" maxOccurs="1" name="Parametros" type="s:string"/>
      </s:sequence></s:complexType></s:element>
      <s:element name="ExecuteResponse"><s:complexType><s:sequence>
        <s:element minOccurs="0" maxOccurs="1" name="ExecuteResult"><s:complexType><s:sequence>
          <s:element ref="s:schema"/><s:any/></s:sequence></s:complexType></s:element>
      </s:sequence></s:complexType></s:element>
    </s:schema>
  </wsdl:types>
  )" + mensaje + R"(
  <wsdl:message name="ExecuteSoapOut"><wsdl:part name="parameters" element="tns:ExecuteResponse"/></wsdl:message>
  <wsdl:portType name="ServicioPruebaSoap">
    <wsdl:operation name="Execute"><wsdl:input message="tns:ExecuteSoapIn"/><wsdl:output message="tns:ExecuteSoapOut"/></wsdl:operation>
  </wsdl:portType>
  <wsdl:binding name="ServicioPruebaSoap" type="tns:ServicioPruebaSoap">
    <soap:binding transport="http://schemas.xmlsoap.org/soap/http" style=")" + estilo + R"("/>
    <wsdl:operation name="Execute">
      <soap:operation soapAction="http://tempuri.org/Execute" style=")" + estilo + R"("/>
      <wsdl:input>)" + cuerpo + R"(</wsdl:input><wsdl:output><soap:body use="literal"/></wsdl:output>
    </wsdl:operation>
  </wsdl:binding>
  <wsdl:service name="ServicioPrueba">
    <wsdl:port name="ServicioPruebaSoap" binding="tns:ServicioPruebaSoap">
      <soap:address location=")" + destino.toString().toUtf8() + R"("/>
    </wsdl:port>
  </wsdl:service>
</wsdl:definitions>)";
}

QByteArray SobreRespuestaPrueba(const QByteArray& contenido)
{
    return R"(<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body><ExecuteResponse xmlns="http://tempuri.org/"><ExecuteResult>)" +
           contenido + "</ExecuteResult></ExecuteResponse></soap:Body></soap:Envelope>";
}

QByteArray DataSetPrueba(const QList<TablaDataSetPrueba>& tablas)
{
    QString esquema = R"(<xs:schema id="NewDataSet" xmlns="" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:msdata="urn:schemas-microsoft-com:xml-msdata"><xs:element name="NewDataSet" msdata:IsDataSet="true"><xs:complexType><xs:choice minOccurs="0" maxOccurs="unbounded">)";
    QString datos = R"(<diffgr:diffgram xmlns:msdata="urn:schemas-microsoft-com:xml-msdata" xmlns:diffgr="urn:schemas-microsoft-com:xml-diffgram-v1">)";
    bool conFilas = false;
    for (const auto& t : tablas)
        conFilas = conFilas || !t.filas.isEmpty();
    if (conFilas)
        datos += R"(<NewDataSet xmlns="">)";
    for (const auto& t : tablas) {
        esquema += QString(R"(<xs:element name="%1"><xs:complexType><xs:sequence>)").arg(t.nombre);
        for (const auto& c : t.columnas)
            esquema += QString(R"(<xs:element name="%1" type="%2" minOccurs="0"/>)").arg(c.first, c.second);
        esquema += "</xs:sequence></xs:complexType></xs:element>";
        int orden = 0;
        for (const auto& fila : t.filas) {
            datos += QString(R"(<%1 diffgr:id="%1%2" msdata:rowOrder="%3">)").arg(t.nombre).arg(orden + 1).arg(orden);
            for (const auto& celda : fila)
                datos += QString("<%1>%2</%1>").arg(celda.first, celda.second.toHtmlEscaped());
            datos += QString("</%1>").arg(t.nombre);
            ++orden;
        }
    }
    esquema += "</xs:choice></xs:complexType></xs:element></xs:schema>";
    if (conFilas)
        datos += "</NewDataSet>";
    datos += "</diffgr:diffgram>";
    return (esquema + datos).toUtf8();
}

QByteArray SobreFallaPrueba(const QByteArray& texto)
{
    return R"(<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body><soap:Fault><faultcode>soap:Server</faultcode><faultstring>)" +
           texto + "</faultstring></soap:Fault></soap:Body></soap:Envelope>";
}

} // namespace Pruebas
