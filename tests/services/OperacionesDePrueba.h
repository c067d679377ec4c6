#pragma once
// A board session whose driver keeps every text the program sends, so a test
// reads the locks, unlocks and writes of a command in the order they ran.

#include <QDir>
#include <QRegularExpression>

#include "IngresoDePrueba.h"
#include "TableroDePrueba.h"
#include "platform/RelojSistema.h"

class OdbcLocalRegistrado : public Db::OdbcLocal {
public:
    explicit OdbcLocalRegistrado(const QString& archivo) : Db::OdbcLocal(archivo) {}
    QStringList Textos;
    short ExecDirect(Db::Handle sentencia, const char* texto, Db::Len largo) override
    {
        Textos << QString::fromUtf8(texto, largo >= 0 ? qsizetype(largo) : qsizetype(qstrlen(texto)));
        return Db::OdbcLocal::ExecDirect(sentencia, texto, largo);
    }
};

struct SesionOperaciones {
    ServidorPrueba servidor;
    OdbcLocalRegistrado odbc{servidor.Archivo()};
    ClsAplicacion app{odbc};
    ClsSeguridad seguridad;
    QTemporaryDir programa;

    SesionOperaciones()
    {
        QString texto;
        app.Connect(0, texto);
        app.Usuario = "SUPERV";
        app.Legajo = "1001";
        app.Empresa = "ZOL";
        app.Agencia = "RET001";
        app.Modulo = "2";
        NEEDED1::Aplicacion = &app;
        // The connection logged in as the session's user, as the program logs in.
        IngresoDePrueba::IniciarSesion(app, servidor, app.Usuario);
        NEEDED1::EmpresaSesion = app.Empresa;
        NEEDED1::Seguridad = &seguridad;
        seguridad.CargarColleccionesPermisos();
        ClsAplicacion::ConfigurarCampo = FuncionesVarias::ConfigurarCampoEstandar;
        Plataforma::FijarCarpetaPrograma(programa.path());
        QDir(programa.path()).mkdir("usuario");
        Plataforma::FijarCarpetaUsuario(programa.filePath("usuario"));
    }
    ~SesionOperaciones()
    {
        NEEDED1::Aplicacion = nullptr;
        NEEDED1::Seguridad = nullptr;
        Plataforma::FijarCarpetaPrograma(Pruebas::CarpetaDelPrograma());
        Plataforma::FijarCarpetaUsuario(QString());
    }

    std::unique_ptr<frmServiciosEnVenta> Tablero()
    {
        auto t = std::make_unique<frmServiciosEnVenta>();
        t->Cargar();
        t->show();
        return t;
    }

    QString Valor(const QString& sql) const { return servidor.ConsultarSql(sql); }
    void Sql(const QString& sql) const { QCOMPARE(servidor.EjecutarSql(sql), QString()); }

    // The locks and unlocks sent since the last clear, as "+ASI 1001 12/19/2026 07:30"
    // (lock) and "-ASI 1001 ..." (unlock).
    QStringList Bloqueos() const
    {
        static const QRegularExpression llamada(
            QStringLiteral("\\{\\?=Call (Servicios_\\w*loquear\\w*) \\('[^']*', '([^']*)', '([^']*)', '([^']*)'"));
        QStringList r;
        for (const QString& t : odbc.Textos) {
            const QRegularExpressionMatch m = llamada.match(t);
            if (m.hasMatch())
                r << (m.captured(1).startsWith(QLatin1String("Servicios_DesBloquear")) ? u'-' : u'+') + m.captured(4) + u' '
                         + m.captured(2) + u' ' + m.captured(3);
        }
        return r;
    }
    // The texts that call a procedure.
    QStringList Llamadas(const QString& procedimiento) const
    {
        QStringList r;
        for (const QString& t : odbc.Textos)
            if (t.contains(QStringLiteral("Call ") + procedimiento + u' ') || t.contains(QStringLiteral("Call ") + procedimiento + u'}'))
                r << t;
        return r;
    }
    void LimpiarRegistro() { odbc.Textos.clear(); }
    // Which buses fit a service depends on where the demo's earlier services
    // left them, so on some days none does: a new bus of the service's map,
    // class and seats, without services, waits at the head office of its first
    // stop. Gives its number.
    QString UnidadEnOrigen(const QString& servicioId) const
    {
        const QString interno = Valor("SELECT max(Interno) + 1 FROM Internos WHERE Empresa = 'ZOL'");
        Sql("INSERT INTO Internos (Empresa, Interno, Chasis, Patente, Asientos, Estado, CabeceraId, Distribucion, Calidad, "
            "VtoTecnica, VtoSeguro) "
            "SELECT 'ZOL', " + interno + ", 'PRUEBA' || " + interno + ", 'PR' || " + interno + ", "
            "coalesce((SELECT max(i.Asientos) FROM Internos i WHERE i.Distribucion = s.Distribucion), 60), 'Activo', "
            "(SELECT c.Id FROM Agencias_CabecerasTrafico c JOIN Agencias a ON a.Agencia = c.Agencia "
            "  WHERE a.Parada = (SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = s.Recorrido ORDER BY rp.Orden LIMIT 1) "
            "  ORDER BY c.Id LIMIT 1), "
            "s.Distribucion, s.Calidad, " + Pruebas::HoySql(365) + ", " + Pruebas::HoySql(365) + " "
            "FROM Servicios s WHERE s.ServicioId = " + servicioId);
        return interno;
    }
    // A condition on a service `alias`: its first stop is a head office's, where
    // a bus can wait.
    static QString OrigenEnCabecera(const QString& alias)
    {
        return "(SELECT rp.Parada FROM RecorridosParadas rp WHERE rp.Recorrido = " + alias + ".Recorrido ORDER BY rp.Orden LIMIT 1) "
               "IN (SELECT a.Parada FROM Agencias_CabecerasTrafico c JOIN Agencias a ON a.Agencia = c.Agencia)";
    }
    // Locks of this session left in the table (the sales module's are not).
    QString BloqueosRetenidos() const
    {
        return Valor("SELECT count(*) FROM ServiciosBloqueos WHERE Sesion <> 'VENTAS'");
    }
};

// A departure as the calls take it.
inline QString EnLlamada(const QDateTime& d) { return d.toString("MM/dd/yyyy HH:mm"); }

// Focuses the grid's row of a service code; false when the grid has none.
inline bool EnfocarServicio(frmServiciosEnVenta& t, const QString& codigo)
{
    for (int f = 0; f < t.dxDBGrid1->CantidadFilas(); ++f)
        if (t.dxDBGrid1->Valor(f, "Codigo") == codigo) {
            t.dxDBGrid1->EnfocarFilaDatos(f);
            return true;
        }
    return false;
}
