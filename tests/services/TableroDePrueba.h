#pragma once
// A traffic session on a fresh demo database, as a login leaves it (user,
// staff number, company, agency, the user's rights), with the program folder
// in a temporary folder, and the services-on-sale board opened on it.

#include <QApplication>
#include <QHash>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "BaseDePrueba.h"
#include "IngresoDePrueba.h"
#include "Pruebas.h"
#include "app/ClsAplicacion.h"
#include "platform/ArchivosPrograma.h"
#include "platform/ArchivosUsuario.h"
#include "platform/CuadroCombo.h"
#include "platform/GrillaDatos.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "services/board/frmServiciosEnVenta.h"
#include "ui/ClsSeguridad.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/NEEDED1.h"
#include "ui/RegistroVentanas.h"
#include "ui/VentanaPendiente.h"
#include "Usuario.h"
#include <QAbstractButton>
#include <QListWidget>
#include <QPlainTextEdit>

// The board's tests read what the board hands to the windows it opens, so
// the windows of other areas that are built answer there as their stand-ins,
// from a class's initTestCase until its cleanupTestCase.
inline QHash<QByteArray, RegistroVentanas::Fabrica>& FabricasConstruidas()
{
    static QHash<QByteArray, RegistroVentanas::Fabrica> fabricas;
    return fabricas;
}

inline void AbrirComoPendientes()
{
    static const QList<DescripcionPendiente> construidas = {
        {"frmChoferesAsignar2", "Asignación de Personal", "", false, {"Exito"}},
        {"frmMicrosSeleccionar", "Asignación Múltiple de Unidades"},
        {"frmUbicacionUnidadeslReporte", "Ubicación de Unidades"},
        {"frmUnidadesServVentaEstadosReporte", "Unidades por Servicios en Venta y Estado"},
        {"frmServiciosTopeReservas", "Tope y Tiempo de Reserva"},
        {"frmStock", "Stock"},
        {"frmRutasABM", "Rutas", "Planificacion Rutas", false, {}, {"RutaCreada"}},
        {"frmRecorridosABM", "Agregar Recorrido", "Planificacion Recorridos", false, {}, {"RecorridoCreado"}},
        {"frmServicioClase", "Clase de Servicio", "", false, {"ServicioClase"}},
        {"frmServicioDesdoble", "Desdoble de Servicio", "", false, {"Exito"}},
        {"FrmServicioAdicional2", "Servicio Adicional", "", false, {"Exito"}},
        {"frmServiciosInformesControl", "Auditoría de Cambios en Servicios"},
        {"frmServiciosParadasOcupacion", "Ocupación por Paradas"},
        {"frmParadasBoletosComentarios", "Comentarios en el Boleto segun el Embarque"},
        {"frmServiciosComBoletos", "Comentarios de Boletos del tipo \"Se Anuncia a\""},
        {"frmBoletoComentario", "Comentarios en todos los Boletos"},
        {"frmParadasTranspComentBoletos", "Comentarios a Paradas en Boletos por Transportista"},
        {"frmBoletosRutinasCondicionesLegales", "Condiciones Legales"},
        {"frmServiciosPlataformaNotificacion", "Notificacion de Ingreso o Egreso del Coche a la Plataforma"},
        {"frmServiciosInhabilitarPNuevo", "Inhabilitar Paradas", "", false, {}, {"Exito"}},
        {"frmServiciosVaciosL", "Servicio Vacío de Línea", "", false, {}, {"Exito"}},
        {"frmServiciosDemanda", "Informes de Libres"},
        {"frmReintegrosPlantillasAsi", "Asignación a Servicios", "", false, {}, {"Exito"}},
        {"frmServiciosHorasKmsPactados", "Horas / Kms. Pactados", "", false, {}, {"Exito"}},
        {"frmServiciosOrdenSalida", "Orden de Salida", "", false, {}, {"Exito"}},
        {"frmServiciosOrdenSalidaAutomatico", "Orden de Salida Automático", "", false, {"Exito"}},
        {"frmServiciosComentarios", "Comentarios del Servicio", "", false, {"Exito"}},
        {"frmHojaDeRutaMirn", "Hoja de Ruta "},
        {"frmServiciosHojaRutaCabecera", "Comentario en Hoja de Ruta"},
    };
    for (const DescripcionPendiente& d : construidas) {
        if (!FabricasConstruidas().contains(d.Clase))
            FabricasConstruidas().insert(d.Clase, RegistroVentanas::FabricaDe(d.Clase));
        RegistroVentanas::Registrar(d.Clase, [d](QWidget* padre) -> Ventana* { return new VentanaPendiente(d, padre); });
    }
}

inline void RestaurarConstruidas()
{
    for (auto it = FabricasConstruidas().cbegin(); it != FabricasConstruidas().cend(); ++it)
        if (it.value())
            RegistroVentanas::Registrar(it.key().constData(), it.value());
    FabricasConstruidas().clear();
}

// A step of a table test on the board.
using PasoTablero = std::function<void(frmServiciosEnVenta&)>;
Q_DECLARE_METATYPE(PasoTablero)

struct SesionTablero {
    ServidorPrueba servidor;
    ClsAplicacion app{servidor.Odbc()};
    ClsSeguridad seguridad;
    QTemporaryDir programa;

    explicit SesionTablero(const QString& usuario = "SUPERV", const QString& legajo = "1001",
                           const QString& agencia = "RET001")
    {
        QString texto;
        app.Connect(0, texto);
        app.Usuario = usuario;
        app.Legajo = legajo;
        app.Empresa = "ZOL";
        app.Agencia = agencia;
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
        m_historiaInicial = Valor("SELECT coalesce(max(HistoriaId), 0) FROM ServiciosHistoria");
    }
    ~SesionTablero()
    {
        NEEDED1::Aplicacion = nullptr;
        NEEDED1::Seguridad = nullptr;
        Plataforma::FijarCarpetaPrograma(Pruebas::CarpetaDelPrograma());
        Plataforma::FijarCarpetaUsuario(QString());
    }

    // A board loaded (not shown).
    std::unique_ptr<frmServiciosEnVenta> Tablero()
    {
        auto t = std::make_unique<frmServiciosEnVenta>();
        t->Cargar();
        return t;
    }
    // A board shown and active, for the focus and key handling.
    std::unique_ptr<frmServiciosEnVenta> TableroVisible()
    {
        auto t = Tablero();
        t->show();
        QApplication::setActiveWindow(t.get());
        [[maybe_unused]] const bool activa = QTest::qWaitForWindowActive(t.get());
        return t;
    }

    QString Valor(const QString& sql) const { return servidor.ConsultarSql(sql); }
    // A condition on ServiciosHistoria: only the rows written after the session began (the demo has a history).
    QString HistoriaNueva(const QString& tabla = QString()) const
    {
        return " AND " + (tabla.isEmpty() ? QString() : tabla + ".") + "HistoriaId > " + m_historiaInicial;
    }
    void Sql(const QString& sql) const { QCOMPARE(servidor.EjecutarSql(sql), QString()); }

private:
    QString m_historiaInicial;
};

// The codes of the grid's rows, in the order read.
inline QStringList CodigosTablero(const frmServiciosEnVenta& t)
{
    QStringList codigos;
    for (int f = 0; f < t.dxDBGrid1->CantidadFilas(); ++f)
        codigos << t.dxDBGrid1->Valor(f, "Codigo").value_or(QString());
    return codigos;
}

// Searches one service by its code over the range that holds it.
inline void BuscarServicioTablero(frmServiciosEnVenta& t, const QString& codigo, const QDate& dia)
{
    t.TE_Sercod->setText(codigo);
    t.Te_fec_desde->SetFecha(dia);
    t.TE_fec_hasta->SetFecha(dia);
    t.BuscarServicios();
}

// A link of the board's side bar clicked as a user clicks it, by its item's
// name: its group opened by its title when out of sight, then the link.
inline bool ClicEnlaceTablero(frmServiciosEnVenta& t, const QString& item)
{
    BarraLateral* barra = t.dxSideBar1;
    for (int g = 0; g < barra->CantidadGrupos(); ++g) {
        const int enlace = int(barra->Enlaces(g).indexOf(item));
        if (enlace < 0)
            continue;
        QListWidget* lista = barra->ListaGrupo(g);
        if (!lista->isVisible())
            for (QAbstractButton* titulo : barra->findChildren<QAbstractButton*>())
                if (titulo->text() == barra->TituloGrupo(g) && !Usuario::Pulsar(titulo))
                    return false;
        if (!QTest::qWaitFor([lista] { return lista->isVisible(); }))
            return false;
        return Usuario::Clic(lista->viewport(), lista->visualItemRect(lista->item(enlace)).center());
    }
    qWarning("el tablero no tiene el enlace %s", qPrintable(item));
    return false;
}

// Rows desde to hasta of a grid chosen as a user does: a click on the first
// (in column col), Shift+Down to the last.
[[nodiscard]] inline bool ElegirFilas(vaSpread* g, int col, int desde, int hasta)
{
    if (!Usuario::ClicCelda(g, col, desde))
        return false;
    for (int f = desde; f < hasta; ++f)
        if (!Usuario::Tecla(QKeySequence("Shift+Down")))
            return false;
    return true;
}

// A date typed over the field's (a null date empties it), and the field left by Tab.
[[nodiscard]] inline bool TeclearFecha(fpDateTime* campo, const QDate& dia)
{
    if (!dia.isValid())
        return Usuario::EscribirSobre(campo, QString()) && Usuario::Tecla(QKeySequence::Delete) && Usuario::Tab();
    return Usuario::EscribirSobre(campo, dia.toString("dd/MM/yyyy")) && Usuario::Tab();
}

// A text typed over a text box's: clicked, all of it selected, typed.
[[nodiscard]] inline bool TeclearTexto(QPlainTextEdit* caja, const QString& texto)
{
    return Usuario::Clic(caja) && Usuario::Tecla(QKeySequence::SelectAll) && Usuario::Teclear(texto);
}
