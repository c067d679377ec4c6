#pragma once
// A SOAP 1.1 client over HTTP: it reads a service description (WSDL 1.1,
// document/literal or rpc style), then calls its operations by name with text
// arguments. Every request blocks, with a time limit, until the answer is in;
// user input is held back meanwhile.

#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QUrl>

class QNetworkAccessManager;

namespace Plataforma {

class ClienteSoap {
public:
    ClienteSoap();
    ~ClienteSoap();
    ClienteSoap(const ClienteSoap&) = delete;
    ClienteSoap& operator=(const ClienteSoap&) = delete;

    // Reads the description at direccion and takes the service and port named
    // (an empty port: the first SOAP 1.1 port of the service). False with Error().
    bool Inicializar(const QString& direccion, const QString& servicio, const QString& puerto = QString());
    bool Inicializado() const { return !m_destino.isEmpty(); }

    // "UTF-8" or "UTF-16": the encoding requests are written in.
    QString PreferredEncoding;
    // Milliseconds a request may take as a whole.
    int TiempoLimite = 30000;

    // Calls an operation with its arguments in the order the description
    // gives them. On success *resultado is the operation's result element (the
    // one child of its answer wrapper). A SOAP fault, an HTTP or network
    // failure, a time-out or a malformed answer give false with Error().
    bool Llamar(const QString& operacion, const QStringList& argumentos, QDomElement* resultado);

    QString Error() const { return m_error; }

private:
    struct Operacion {
        QString accion;          // SOAPAction
        bool rpc = false;
        QString espacio;         // namespace of the wrapper and, when qualified, of the arguments
        bool calificados = true; // arguments in that namespace
        QStringList parametros;
    };

    bool Fallar(const QString& texto);
    bool Pedir(const QUrl& url, const QByteArray& cuerpo, const QByteArray& accion, QByteArray* respuesta,
               int* estado);
    bool LeerDescripcion(const QDomDocument& wsdl, const QString& servicio, const QString& puerto);
    QByteArray Sobre(const Operacion& op, const QString& nombre, const QStringList& argumentos) const;

    QNetworkAccessManager* m_red;
    QUrl m_destino;
    QHash<QString, Operacion> m_operaciones;
    QDomDocument m_respuesta;
    QString m_error;
};

} // namespace Plataforma
