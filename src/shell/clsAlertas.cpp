#include "clsAlertas.h"

#include "ui/NEEDED1.h"
#include "Fr_Pass.h"
#include "ui/Programa.h"
#include "frmZolmCondiciones.h"
#include "frmZolmMensajesWeb.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "platform/Modal.h"
#include "ui/FuncionesVarias.h"

namespace {
namespace clsAlertasInterno {
// A whole number read from a column; false when the text is not one.
bool EnteroDe(const QString& texto, int& valor)
{
    bool ok = false;
    valor = texto.trimmed().toInt(&ok);
    return ok;
}

// The user's current conditions document: its file, its id and whether it was read.
struct Condiciones {
    QString Documento;
    QString Id;
    bool Leida = false;
};
Condiciones BuscarCondiciones(const QString& letraModulo)
{
    ClsAplicacion& app = *NEEDED1::Aplicacion;
    app.ConsultarSQL(Llamada::Directa(QStringLiteral("Zolm_Condiciones_LeidasBuscar"))
                         .Texto(letraModulo)
                         .Texto(NEEDED1::UsuarioServidor()));
    return {app.Campo(QStringLiteral("DocumentoHTML")), app.Campo(QStringLiteral("CondicionId")),
            app.Campo(QStringLiteral("Leida")).trimmed().toDouble() == 1};
}
} // namespace clsAlertasInterno
} // namespace

QString clsAlertas::LetraModulo() { return NEEDED1::Aplicacion->AppName.mid(7, 1); }

bool clsAlertas::ChequearCondiciones()
{
    const clsAlertasInterno::Condiciones condiciones = clsAlertasInterno::BuscarCondiciones(LetraModulo());
    if (condiciones.Leida)
        return true;
    frmZolmCondiciones ventana;
    ventana.DocumentoHTML = condiciones.Documento;
    ventana.CondicionId = condiciones.Id;
    Plataforma::MostrarModal(&ventana);
    return ventana.CondicionesAceptadas();
}

void clsAlertas::VerCondiciones()
{
    const clsAlertasInterno::Condiciones condiciones = clsAlertasInterno::BuscarCondiciones(LetraModulo());
    frmZolmCondiciones ventana;
    ventana.DocumentoHTML = condiciones.Documento;
    ventana.CondicionId = condiciones.Id;
    ventana.VerCondiciones = true;
    Plataforma::MostrarModal(&ventana);
}

bool clsAlertas::ChequearClave()
{
    ClsAplicacion& app = *NEEDED1::Aplicacion;
    app.ConsultarSQL(Llamada::Directa(QStringLiteral("Zolm_Usuarios_Password_Verificar")).Texto(NEEDED1::UsuarioServidor()));
    int dias = 0, limite = 0, antes = 0;
    if (!clsAlertasInterno::EnteroDe(app.Campo(QStringLiteral("DiasSinCambio")), dias)
        || !clsAlertasInterno::EnteroDe(app.Campo(QStringLiteral("ParametroDiasCambio")), limite)
        || !clsAlertasInterno::EnteroDe(app.Campo(QStringLiteral("ParametroDiasAntes")), antes)) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Ha ocurrido un error ")
                                            + QStringLiteral("La antigüedad de la clave no es un número"), 0);
        return false;
    }
    if (dias >= limite) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe cambiar su clave para poder continuar"), 0);
        return NEEDED1::CambiarClave(app.Usuario);
    }
    const int restan = limite - dias;
    if (restan > antes)
        return true;
    const int respuesta = Plataforma::MsgBox(QStringLiteral("Le quedan ") + QString::number(restan)
                                                 + QStringLiteral(" dias para cambiar la clave, desea hacerlo ahora?"),
                                             vb::vbYesNo + vb::vbCritical, QStringLiteral("Atencion"));
    return respuesta == vb::vbYes ? NEEDED1::CambiarClave(app.Usuario) : true;
}

void clsAlertas::ChequearAlertas(bool condiciones)
{
    if (condiciones && !ChequearCondiciones())
        return;
    if (!ChequearClave())
        return;
    ClsAplicacion& app = *NEEDED1::Aplicacion;
    app.ConsultarSQL(Llamada::Exec(QStringLiteral("Zolm_Alertas_Buscar"))
                         .Texto(NEEDED1::UsuarioServidor())
                         .Texto(app.Agencia)
                         .Texto(LetraModulo()));
    Continuar = true;
    const int filas = app.cantidad();
    for (int fila = 1; fila <= filas; ++fila) {
        const QString tipo = app.Campo(QStringLiteral("Tipo"));
        if (tipo == QLatin1String("M")) {
            QString texto = app.Campo(QStringLiteral("Texto"));
            texto.replace(QLatin1Char('|'), QStringLiteral("\r\n"));
            int gravedad = 0;
            if (!clsAlertasInterno::EnteroDe(app.Campo(QStringLiteral("Gravedad")), gravedad)) {
                FuncionesVarias::MostrarMensaje(QStringLiteral("Ha ocurrido un error: ")
                                                    + QStringLiteral("La gravedad del mensaje no es un número"), 0);
                return;
            }
            Plataforma::MsgBox(texto, qint16(gravedad), app.Campo(QStringLiteral("Titulo")));
            const QString continuacion = app.Campo(QStringLiteral("Continuacion"));
            if (continuacion == QLatin1String("N")) {
                Continuar = false;
                return;
            }
            if (continuacion == QLatin1String("X")) {
                Programa::Terminar();
                Continuar = false;
                return;
            }
        } else if (tipo == QLatin1String("W")) {
            frmZolmMensajesWeb ventana;
            ventana.Titulo = app.Campo(QStringLiteral("Titulo"));
            ventana.URL = app.Campo(QStringLiteral("Texto"));
            Plataforma::MostrarModal(&ventana);
        } else {
            FuncionesVarias::MostrarMensaje(QStringLiteral("No se reconoce el tipo de mensaje  ") + tipo, 0);
        }
        app.MoveNext();
    }
}
