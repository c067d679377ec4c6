// The running-day calendar of a model over three years of days (the longest
// view the editor builds): building the weeks, repainting them against the
// validity period, loading the stored calendar, the marking commands and
// the save's read, then painting the grid on screen. Prints the figures and
// whether each stays under 100 ms.

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

#include "Medicion.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "db/OdbcLocal.h"
#include "planning/model_editor/CalendarioModelo.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "server/engine/BaseDeDatos.h"
#include "server/engine/Conexion.h"
#include "ui/NEEDED1.h"

namespace {

using Medicion::MejorMs;

void Informar(const char* que, double ms) { Medicion::Informar(que, ms, "ms", ms < 100, "under 100 ms"); }

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath(QStringLiteral("bench.db"));
    if (const QString error = Servidor::CrearBase(archivo); !error.isEmpty()) {
        std::fprintf(stderr, "database: %s\n", qPrintable(error));
        return 1;
    }
    Db::OdbcLocal odbc(archivo);
    ClsAplicacion app(odbc);
    QString conexion = QStringLiteral("DSN=ZOLM");
    app.Connect(0, conexion);
    NEEDED1::Aplicacion = &app;

    // A model running every day but Tuesday over three years, with its year rows.
    const QDate desde(2026, 1, 1), hasta(2028, 12, 31);
    QString filas = QStringLiteral("INSERT INTO Modelos (Empresa, Modelo, Hora, VigenciaDesde, VigenciaHasta, Dias, Meses) "
                                   "VALUES ('ZOL', 'B001', '10:00', '2026-01-01', '2028-12-31', '1101111', '000000000000');");
    for (int anio = 2026; anio <= 2028; ++anio) {
        QStringList meses;
        for (int mes = 1; mes <= 12; ++mes) {
            QString cadena(31, u'0');
            for (int d = 1; d <= QDate(anio, mes, 1).daysInMonth(); ++d)
                cadena[d - 1] = QDate(anio, mes, d).dayOfWeek() == 2 ? u'0' : u'1';
            meses << cadena;
        }
        filas += QStringLiteral("INSERT INTO ModelosPeriodos VALUES ('ZOL', 'B001', %1, '%2');").arg(anio).arg(meses.join("', '"));
    }
    // A connection of the server's own: its functions (the audit triggers
    // stamp with getdate()) and the collations the columns are declared with.
    sqlite3* base = Servidor::AbrirConexion(archivo, false, nullptr, nullptr);
    const bool escrito = base && sqlite3_exec(base, filas.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(base);
    if (!escrito) {
        std::fprintf(stderr, "fixture failed\n");
        return 1;
    }

    QWidget ventana;
    ControlesCalendario c = ControlesCalendario::Crear(&ventana);
    CalendarioModelo cal(c);
    auto* capa = new QHBoxLayout(&ventana);
    capa->addWidget(c.grdCalendario);
    ventana.resize(600, 900);
    cal.TipoOperacion = 1;
    cal.Empresa = QStringLiteral("ZOL");
    cal.Codigo = QStringLiteral("B001");
    c.txtDesde->SetFecha(desde);
    c.txtHasta->SetFecha(hasta);
    cal.RedibujoHabilitado = true;

    std::printf("%lld days, %d week rows\n", qint64(desde.daysTo(hasta) + 1), int((desde.daysTo(hasta) + 5) / 7 + 1));
    Informar("ArmarCalendario", MejorMs(5, [&] { cal.ArmarCalendario(desde, hasta.addDays(1)); c.grdCalendario->SetReDraw(true); }));
    Informar("CargarCalendarioModelo (call and load)", MejorMs(5, [&] {
        app.ConsultarSQLMR(false, Llamada(QStringLiteral("Modelos_Calendario_Consulta2")).Texto(cal.Empresa).Texto(cal.Codigo), false);
        cal.CargarCalendarioModelo(false);
        while (app.HayMasResultados()) {
        }
    }));
    Informar("PintarVigencia", MejorMs(5, [&] { cal.PintarVigencia(); }));
    c.txtDesde->SetFecha(QDate(2026, 6, 1));
    Informar("PintarVigencia (half a year leaves the period)", MejorMs(1, [&] { cal.PintarVigencia(); }));
    c.txtDesde->SetFecha(desde);
    Informar("PintarVigencia (it comes back)", MejorMs(1, [&] { cal.PintarVigencia(); }));
    Informar("Todo: mark and unmark every day", MejorMs(5, [&] {
        c.chkTodos->setChecked(true);
        c.chkTodos->setChecked(false);
    }));
    Informar("ReaplicarDias with every weekday checked", MejorMs(5, [&] {
        for (int i = 1; i <= 7; ++i)
            c.chkDias[i]->setChecked(true);
        cal.ReaplicarDias();
    }));
    Informar("CalcularEstadoTodo", MejorMs(5, [&] { cal.CalcularEstadoTodo(); }));
    Informar("AniosParaGrabar", MejorMs(5, [&] { (void)cal.AniosParaGrabar(); }));
    ventana.show();
    QApplication::processEvents();
    Informar("painting the visible weeks", MejorMs(5, [&] { c.grdCalendario->viewport()->repaint(); }));
    NEEDED1::Aplicacion = nullptr;
    return 0;
}
