// The copy of the grid to the clipboard and its spreadsheet export.

#include "frmServiciosEnVenta.h"

void frmServiciosEnVenta::mnuCopiarGrillaAlPortapapeles_Click() {}

void frmServiciosEnVenta::ExportarGrillaExcel() { ValidarFilaSeleccionada(true); }
