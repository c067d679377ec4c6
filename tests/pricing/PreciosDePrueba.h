#pragma once
// The fares and agencies windows on a fresh embedded database: the
// application object with the demo supervisor's session and a driver that
// keeps every text the client runs, so a test reads the calls a command sent.

#include <QLineEdit>
#include <QTest>

#include "BaseDePrueba.h"
#include "IngresoDePrueba.h"
#include "Pruebas.h"
#include "Usuario.h"
#include "app/ClsAplicacion.h"
#include "db/OdbcLocal.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "platform/vaSpread.h"
#include "server/engine/Llamadas.h"
#include "ui/ClsSeguridad.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/Ventana.h"

class OdbcConTextos : public Db::OdbcLocal {
public:
    explicit OdbcConTextos(const QString& archivo) : Db::OdbcLocal(archivo) {}
    QStringList Textos;
    short ExecDirect(Db::Handle sentencia, const char* texto, Db::Len largo) override
    {
        Textos << QString::fromLatin1(texto, largo >= 0 ? qsizetype(largo) : qsizetype(qstrlen(texto)));
        return Db::OdbcLocal::ExecDirect(sentencia, texto, largo);
    }
};

// One call as the server parses it: its procedure and its arguments as texts.
struct LlamadaEnviada {
    QString procedimiento;
    QStringList argumentos;
};

// A caller with the flags the windows write into theirs.
class LlamadorDePrueba : public Ventana {
    Q_OBJECT
    Q_PROPERTY(bool Exito MEMBER Exito)
public:
    LlamadorDePrueba() : Ventana(nullptr, QStringLiteral("Llamador")) {}
    bool Exito = false;
};

struct PreciosDePrueba {
    ServidorPrueba servidor;
    OdbcConTextos odbc{servidor.Archivo()};
    ClsAplicacion app{odbc};
    ClsSeguridad seguridad;
    LlamadorDePrueba llamador;

    PreciosDePrueba()
    {
        QString texto;
        app.Connect(0, texto);
        app.Empresa = QStringLiteral("ZOL");
        app.Usuario = QStringLiteral("SUPERV");
        app.Legajo = QStringLiteral("1001");
        app.Agencia = QStringLiteral("RET001");
        app.Modulo = QStringLiteral("2");
        NEEDED1::Aplicacion = &app;
        // The connection logged in as the session's user, as the program logs in.
        IngresoDePrueba::IniciarSesion(app, servidor, app.Usuario);
        NEEDED1::UsuarioSesion = app.Usuario;
        m_empresaSesion = std::exchange(NEEDED1::EmpresaSesion, app.Empresa);
        // The supervisor's rights, as the login loads them.
        seguridad.CargarColleccionesPermisos();
        NEEDED1::Seguridad = &seguridad;
        ClsAplicacion::ConfigurarCampo = FuncionesVarias::ConfigurarCampoEstandar;
        odbc.Textos.clear();
    }
    ~PreciosDePrueba()
    {
        NEEDED1::Aplicacion = nullptr;
        NEEDED1::Seguridad = nullptr;
        NEEDED1::EmpresaSesion = m_empresaSesion;
    }
    PreciosDePrueba(const PreciosDePrueba&) = delete;
    PreciosDePrueba& operator=(const PreciosDePrueba&) = delete;

    void Sql(const QString& sql) { QCOMPARE(servidor.EjecutarSql(sql), QString()); }
    QString Valor(const QString& sql) const { return servidor.ConsultarSql(sql); }


    // The calls of the texts run since the last clear, in order (of one procedure when named).
    QList<LlamadaEnviada> Llamadas(const QString& procedimiento = QString()) const
    {
        QList<LlamadaEnviada> todas;
        for (const QString& t : odbc.Textos) {
            const Servidor::Analisis a = Servidor::AnalizarTexto(t);
            for (const Servidor::Orden& o : a.ordenes)
                if (const auto* l = std::get_if<Servidor::Llamada>(&o)) {
                    if (!procedimiento.isEmpty() && l->procedimiento.compare(procedimiento, Qt::CaseInsensitive) != 0)
                        continue;
                    LlamadaEnviada v{l->procedimiento, {}};
                    for (const auto& arg : l->argumentos)
                        v.argumentos << (arg ? arg->ATexto() : QString());
                    todas << v;
                }
        }
        return todas;
    }

private:
    QString m_empresaSesion;
};

// What another user runs to take the action's right (of the traffic module)
// away from the demo supervisor.
inline QString SinDerecho(const QString& accion)
{
    return QStringLiteral("DELETE FROM Seguridad_PermisosPersonal WHERE Modulo = 2 AND Legajo = (SELECT Legajo FROM Usuarios "
                          "WHERE Usuario = 'SUPERV') AND Accion IN (SELECT Accion FROM Seguridad_Acciones WHERE Descripcion = '%1')")
        .arg(accion);
}

// A grid cell by its header.
inline QString Celda(const vaSpread* g, const QString& columna, int fila)
{
    return FuncionesVarias::GrillaDatoLeer(g, columna, fila).value_or(QString());
}

// The first row whose column holds the text; 0 when none does.
inline int FilaCon(const vaSpread* g, const QString& columna, const QString& texto)
{
    for (int f = 1; f <= g->MaxRows(); ++f)
        if (Celda(g, columna, f).trimmed() == texto)
            return f;
    return 0;
}

// A column's number by its header; 0 when the grid has none.
inline int ColumnaDe(const vaSpread* g, const QString& columna)
{
    QString nombre = columna;
    return FuncionesVarias::GrillaBuscarColumna(g, nombre);
}

// The combo's item of that code chosen from its list, and the combo left by Tab.
inline bool ElegirCodigo(CuadroCombo* combo, const QString& codigo)
{
    const int i = CuadroCombo::BuscarCodigo(combo, codigo);
    if (i < 0) {
        qWarning("%s has no item of code %s", qPrintable(combo->objectName()), qPrintable(codigo));
        return false;
    }
    return Usuario::ElegirDeLista(combo, combo->itemText(i)) && Usuario::Tab();
}

// A text typed over the combo's (selected with Shift+Home: letting Ctrl go
// opens the picker of the fares windows' search combos).
inline bool TeclearEnCombo(CuadroCombo* combo, const QString& texto)
{
    return Usuario::Clic(combo->lineEdit()) && Usuario::Tecla(QKeySequence(Qt::Key_End))
        && Usuario::Tecla(QKeySequence(Qt::SHIFT | Qt::Key_Home)) && Usuario::Teclear(texto);
}
