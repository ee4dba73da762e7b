/*
 * Makes the gallery's managers, unlock conditions, selector and painting available for injection
 * from objects already in the scene. Each binding is of the optional kind, so a menu scene that
 * lacks one of these components can still be installed.
 */
#include "progression/gallery/gallery_installer.h"

#include "progression/gallery/gallery_layer_changer.h"
#include "progression/gallery/gallery_painting.h"
#include "progression/gallery/painting_progres_share.h"
#include "progression/gallery/paintings_progres_3stars_music.h"
#include "progression/gallery/paintings_progres_ads.h"
#include "progression/gallery/paintings_progres_after_time.h"
#include "progression/gallery/paintings_progres_stars.h"
#include "progression/gallery/paintings_progres_unlock_arts.h"
#include "progression/gallery/paints_manager.h"
#include "progression/gallery/show_actual_art.h"

void GalleryInstaller::InstallBindings() {
    BindFromHierarchyIfPresent<PaintsManager>();
    // The six condition classes from here to PaintingsProgresUnlockArts are the same ones
    // AttachCondition can add to a painting.
    BindFromHierarchyIfPresent<PaintingProgresShare>();
    BindFromHierarchyIfPresent<PaintingsProgres3StarsMusic>();
    BindFromHierarchyIfPresent<PaintingsProgresADS>();
    BindFromHierarchyIfPresent<PaintingsProgresAfterTime>();
    BindFromHierarchyIfPresent<PaintingsProgresStars>();
    BindFromHierarchyIfPresent<PaintingsProgresUnlockArts>();
    BindFromHierarchyIfPresent<GalleryLayerChanger>();
    BindFromHierarchyIfPresent<ShowActualArt>();
    BindFromHierarchyIfPresent<GalleryPainting>();
}
