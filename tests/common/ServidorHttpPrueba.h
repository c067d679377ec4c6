#pragma once
// A small HTTP server on the loopback address for tests of web-service
// clients: GET answers the page registered for its path, POST answers the
// next recorded answer in order. A recorded answer can also stay silent (the
// connection is held open without a reply) to test time limits.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QQueue>
#include <QTcpServer>
#include <QUrl>

namespace Pruebas {

class ServidorHttpPrueba : public QObject {
    Q_OBJECT
public:
    struct Pedido {
        QByteArray metodo, ruta, cuerpo;
        QHash<QByteArray, QByteArray> cabeceras;  // names in lower case
    };
    struct Respuesta {
        int estado = 200;
        QByteArray cuerpo;
        bool silencio = false;
    };

    ServidorHttpPrueba();
    QUrl Url(const QString& ruta) const;

    void Pagina(const QByteArray& ruta, const QByteArray& cuerpo) { m_paginas.insert(ruta, cuerpo); }
    void Responder(Respuesta respuesta) { m_respuestas.enqueue(std::move(respuesta)); }
    void Responder(const QByteArray& cuerpo, int estado = 200) { Responder(Respuesta{estado, cuerpo, false}); }
    void Callar() { Responder(Respuesta{0, {}, true}); }

    const QList<Pedido>& Pedidos() const { return m_pedidos; }
    QList<Pedido> Envios() const;  // the POST requests

private:
    void Leer(QTcpSocket* socket);

    QHash<QByteArray, QByteArray> m_paginas;
    QQueue<Respuesta> m_respuestas;
    QList<Pedido> m_pedidos;
    QHash<QTcpSocket*, QByteArray> m_recibido;
    QTcpServer m_servidor;  // last: its sockets go before the state they use
};

// The description of a service "ServicioPrueba" at destino with the one
// operation Execute(Accion, Parametros), document/literal or rpc style.
QByteArray WsdlPrueba(const QUrl& destino, bool rpc = false);
// A SOAP answer whose ExecuteResult holds contenido; and a SOAP fault.
QByteArray SobreRespuestaPrueba(const QByteArray& contenido);
QByteArray SobreFallaPrueba(const QByteArray& texto);

// A data set as a web service returns it: its schema, then its data part.
struct TablaDataSetPrueba {
    QString nombre;
    QList<QPair<QString, QString>> columnas;   // name as written, XML type
    QList<QList<QPair<QString, QString>>> filas; // the elements each row holds
};
QByteArray DataSetPrueba(const QList<TablaDataSetPrueba>& tablas);

} // namespace Pruebas
