#pragma once
// A driver on the embedded server that keeps every text the client sends
// and may rewrite one before the server sees it (to answer a call as a test
// needs), with the calls of those texts as the server parses them.

#include <QStringList>
#include <functional>

#include "db/OdbcLocal.h"
#include "platform/Cp1252.h"
#include "server/engine/Llamadas.h"

// One call of a text as the server parses it.
struct LlamadaVista {
    QString procedimiento;
    QStringList argumentos;
};

class OdbcGrabador : public Db::OdbcLocal {
public:
    explicit OdbcGrabador(const QString& archivo) : Db::OdbcLocal(archivo) {}
    QStringList Textos;                                  // every text run, in order
    std::function<QString(const QString&)> Reescribir;  // what the server gets instead
    short ExecDirect(Db::Handle sentencia, const char* texto, Db::Len largo) override
    {
        QString t = Plataforma::DeCp1252(texto, largo == Db::SQL_NTS ? qsizetype(qstrlen(texto)) : qsizetype(largo));
        Textos << t;
        if (Reescribir)
            t = Reescribir(t);
        const QByteArray bytes = Plataforma::ACp1252(t);
        return Db::OdbcLocal::ExecDirect(sentencia, bytes.constData(), Db::SQL_NTS);
    }

    // The calls sent, in order (of one procedure, when named).
    QList<LlamadaVista> Llamadas(const QString& procedimiento = QString()) const
    {
        QList<LlamadaVista> todas;
        for (const QString& t : Textos)
            for (const Servidor::Orden& o : Servidor::AnalizarTexto(t).ordenes)
                if (const auto* l = std::get_if<Servidor::Llamada>(&o)) {
                    if (!procedimiento.isEmpty() && l->procedimiento.compare(procedimiento, Qt::CaseInsensitive) != 0)
                        continue;
                    LlamadaVista v{l->procedimiento, {}};
                    for (const auto& arg : l->argumentos)
                        v.argumentos << (arg ? arg->ATexto() : QString());
                    todas << v;
                }
        return todas;
    }
};
