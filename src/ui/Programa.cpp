/*
 * Connects the application object's two static hooks to the interface and sends the program's end
 * to frmCerrarModulo.
 */
#include "Programa.h"

#include "FuncionesVarias_Grillas.h"
#include "app/ClsAplicacion.h"
#include "frmCerrarModulo.h"

namespace Programa {

void PrepararAplicacion()
{
    ClsAplicacion::ConfigurarCampo = FuncionesVarias::ConfigurarCampoEstandar;
    ClsAplicacion::EnlacePerdido = frmCerrarModulo::MostrarEnlacePerdido;
}

void Terminar() { frmCerrarModulo::FinPrograma(); }

}
